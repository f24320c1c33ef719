#pragma once

#include <filesystem>
#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>

#include "formats/source_reader.h"
#include "program/phrases.h"
#include "ui/main/source_lines.h"

template <typename T>
class QFutureWatcher;
class QProgressDialog;
class QWidget;

// What reading a source file for import found.
struct SourceImport {
    korvel::Phrase fileError;       // why the file cannot be read; empty when it was
    korvel::SourceReadResult read;  // what the text makes
    SourceLines lines;              // the text by lines, kept only when the reader had something to say
    std::string listing;            // what each command came from, when the program was made
};

// Reads the file and the program in it. Touches nothing else, so it may run on any thread.
[[nodiscard]] SourceImport ReadSourceForImport(const std::filesystem::path& path);

// Reads a source for import on a thread of the pool, so that the window goes on answering: a
// large source takes a while. A read that lasts shows a box that says so, without holding the
// window; its Cancel drops the read's result. One read at a time.
class SourceImportJob : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(SourceImport import)>;

    // The progress box stands over the window.
    SourceImportJob(QWidget& window, QObject* parent);
    ~SourceImportJob() override;

    [[nodiscard]] bool isRunning() const { return m_watcher != nullptr; }
    // Reads the file, then hands over what was found, on the window's thread; nothing if
    // cancelled meanwhile. Refused while a read runs.
    void start(const QString& path, Done done);
    // Drops the running read's result; the read ends on its own.
    void cancel();

signals:
    void runningChanged(bool running);
    // The user cancelled the read.
    void cancelled();

private:
    void finish();

    QWidget& m_window;
    QFutureWatcher<SourceImport>* m_watcher = nullptr;
    QPointer<QProgressDialog> m_progress;
    Done m_done;
};
