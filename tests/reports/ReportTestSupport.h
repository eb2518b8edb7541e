#pragma once
// Helpers shared by the report library tests: a scratch program folder, driving modal
// windows from a timer, running the command-line tool and reading PDFs back with poppler.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace ketro::test {

// An empty folder that the report libraries take as their program folder (through
// KETRO_PROGRAM_FOLDER) for the life of the object.
class ProgramFolderScope {
public:
    ProgramFolderScope() {
        ::setenv("KETRO_PROGRAM_FOLDER", dir_.path().toLocal8Bit().constData(), 1);
    }
    ~ProgramFolderScope() { ::unsetenv("KETRO_PROGRAM_FOLDER"); }
    std::filesystem::path path() const { return dir_.path().toStdString(); }
    QString qpath() const { return dir_.path(); }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path() / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Empty() const { return std::filesystem::is_empty(path()); }

private:
    QTemporaryDir dir_;
};

// Calls `step` every 10 ms (from the event loops the code under test runs) until it returns
// true. After `timeoutMs` the test fails and every window is closed, so nothing hangs.
inline void Watch(std::function<bool()> step, int timeoutMs = 15000) {
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, step, timeoutMs] {
        bool done = step();
        if (!done && clock->elapsed() > timeoutMs) {
            ADD_FAILURE() << "timed out waiting for a window";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            for (QWidget* w : QApplication::topLevelWidgets()) w->close();
            done = true;
        }
        if (done) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// The visible preview window, or null. (Found by name: the window class lives in the
// report library, whose type information is its own.)
inline QWidget* FindPreview() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("frmPreview") && w->isVisible())
            return w;
    }
    return nullptr;
}

struct ToolResult {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ToolResult RunTool(
    const QString& program, const QStringList& args,
    const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    ToolResult result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("did not finish");
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

inline bool HavePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// "Pages:" of pdfinfo; -1 when it cannot be read.
inline int PdfPageCount(const QString& path) {
    ToolResult r = RunTool(QStringLiteral("pdfinfo"), {path});
    QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(r.out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Every run of white space made one blank, so wrapped lines compare with their paragraphs.
inline QString Normalised(const QString& text) {
    return text.simplified();
}

inline QString PdfText(const QString& path) {
    return RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).out;
}

}  // namespace ketro::test
