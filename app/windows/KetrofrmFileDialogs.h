#pragma once
// The file dialogs of the File menu behind a small seam: the program shows Qt's own dialogs
// (never the platform's), the tests answer them from a script.

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QWidget;

namespace ketro {

struct FileDialogRequest {
    enum Kind { kOpen, kSave, kDelete } kind = kOpen;
    QString title;
    QString filter;         // Qt syntax: "description (pattern)"
    QString folder;         // where it opens; empty: where the system proposes
    QString defaultSuffix;  // appended when the name typed has none (save only)
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or an empty text when the dialog was cancelled. Open and Delete only
    // return a file that exists; Save asks before it returns an existing file.
    virtual QString ChooseFile(QWidget* parent, const FileDialogRequest& request) = 0;
};

class QtFileDialogs : public FileDialogs {
public:
    QString ChooseFile(QWidget* parent, const FileDialogRequest& request) override;
};

// Answers from `answers` (front first; an empty text is Cancel; none left is Cancel too) and
// records every request.
class ScriptedFileDialogs : public FileDialogs {
public:
    std::deque<QString> answers;
    std::vector<FileDialogRequest> requests;

    QString ChooseFile(QWidget* parent, const FileDialogRequest& request) override;
};

}  // namespace ketro
