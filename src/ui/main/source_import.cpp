#include "ui/main/source_import.h"

#include "formats/source_listing.h"

#include <QFutureWatcher>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>

#include "ui/bridge/file_names.h"
#include "ui/bridge/interface_messages.h"
#include "ui/widgets/interface_text.h"

namespace {

// A read that ends sooner shows no box: it would only flash.
constexpr int kQuietReadMilliseconds = 400;

}  // namespace

SourceImport ReadSourceForImport(const std::filesystem::path& path)
{
    SourceImport import;
    korvel::SourceFileText file = korvel::ReadSourceFile(path);
    if (!file.ok()) {
        import.fileError = std::move(file.error);
        return import;
    }
    import.read = korvel::ReadProgramSource(file.text, path.string(), korvel::SourceFileLoader());
    if (import.read.ok()) import.listing = korvel::SourceListing(import.read, path.filename().string());
    if (!import.read.messages.empty()) import.lines = SourceLines(std::move(file.text));
    return import;
}

SourceImportJob::SourceImportJob(QWidget& window, QObject* parent) : QObject(parent), m_window(window) {}

SourceImportJob::~SourceImportJob()
{
    // A read still running goes on alone; its result goes with the watcher.
    delete m_progress.data();
}

void SourceImportJob::start(const QString& path, Done done)
{
    if (isRunning()) return;
    m_done = std::move(done);
    m_watcher = new QFutureWatcher<SourceImport>(this);
    connect(m_watcher, &QFutureWatcherBase::finished, this, &SourceImportJob::finish);
    m_watcher->setFuture(QtConcurrent::run(ReadSourceForImport, ToPath(path)));

    m_progress = new QProgressDialog(&m_window);
    m_progress->setObjectName(QStringLiteral("ImportProgress"));
    m_progress->setWindowTitle(Ui("Import source"));
    m_progress->setLabelText(Ui("Reading %1…").arg(NameWithoutFolder(path)));
    m_progress->setAccessibleName(Ui("Import source"));
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    // No steps to count: the bar only shows that the read goes on.
    m_progress->setRange(0, 0);
    // The first value starts the wait after which the box shows.
    m_progress->setMinimumDuration(kQuietReadMilliseconds);
    m_progress->setValue(0);
    connect(m_progress, &QProgressDialog::canceled, this, [this] {
        if (!isRunning()) return;
        cancel();
        emit cancelled();
    });
    emit runningChanged(true);
}

void SourceImportJob::finish()
{
    SourceImport import = m_watcher->future().takeResult();
    const Done done = std::move(m_done);
    // The read is over: what is left of it goes.
    cancel();
    done(std::move(import));
}

void SourceImportJob::cancel()
{
    if (!isRunning()) return;
    // Either may be what called: both go once it has returned.
    m_watcher->disconnect(this);
    m_watcher->deleteLater();
    m_watcher = nullptr;
    m_done = {};
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
    }
    emit runningChanged(false);
}
