/*
 * Implements both sides of the file dialog seam. QtFileDialogs builds a non-native QFileDialog
 * from the request and runs it modally, while ScriptedFileDialogs records each request and hands
 * out the next scripted answer.
 */
#include "KetrofrmFileDialogs.h"

#include <QFileDialog>

namespace ketro {

QString QtFileDialogs::ChooseFile(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent, request.title, request.folder, request.filter);
    dialog.setObjectName("FileDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A description that names its pattern in brackets ("Ketro Files [*.kpf]") is shown as
    // it is, without Qt's "(*.kpf)" after it.
    dialog.setOption(QFileDialog::HideNameFilterDetails, request.filter.contains('['));
    if (request.kind == FileDialogRequest::kSave) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Delete is an open dialog with a relabelled accept button, so only an existing file can
        // be picked.
        if (request.kind == FileDialogRequest::kDelete)
            dialog.setLabelText(QFileDialog::Accept, "&Delete");
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    // With a single-file mode at most one path is selected; an empty list also comes back as an
    // empty text.
    return files.isEmpty() ? QString() : files.front();
}

QString ScriptedFileDialogs::ChooseFile(QWidget*, const FileDialogRequest& request) {
    // The request is recorded before the answer check, so a dialog that finds no answer left still
    // appears in requests.
    requests.push_back(request);
    if (answers.empty())
        return QString();
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace ketro
