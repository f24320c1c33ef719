#include "app/help_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QUrl TopicUrl(const QString& topic)
{
    return QUrl(QStringLiteral("qrc:/help/%1.html").arg(topic));
}

QToolButton* Button(QWidget* parent, const QString& caption, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setStatusTip(hint);
    button->setAccessibleName(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}  // namespace

// The guide is compiled into the editor's library, whose resources are registered by hand.
static void RegisterGuide()
{
    Q_INIT_RESOURCE(help);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    RegisterGuide();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Korvel Help"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 560);

    BackButton = Button(this, QStringLiteral("Back"), QStringLiteral("Alt+Left"));
    ForwardButton = Button(this, QStringLiteral("Forward"), QStringLiteral("Alt+Right"));
    ContentsButton = Button(this, QStringLiteral("Contents"), QStringLiteral("Alt+Up"));
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addWidget(ContentsButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser);

    connect(BackButton, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardButton, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(ContentsButton, &QToolButton::clicked, this, [this] { Browser->setSource(TopicUrl(QStringLiteral("glav"))); });
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QToolButton::setEnabled);
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);
}

void HelpWindow::ShowTopic(const QString& topic)
{
    Browser->setSource(TopicUrl(topic));
    show();
    raise();
    activateWindow();
}

QString HelpWindow::CurrentTopic() const
{
    return QFileInfo(Browser->source().path()).completeBaseName();
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    const bool alt = (event->modifiers() & Qt::AltModifier) != 0;
    if (event->key() == Qt::Key_Escape) {
        close();
    } else if (alt && event->key() == Qt::Key_Left) {
        Browser->backward();
    } else if (alt && event->key() == Qt::Key_Right) {
        Browser->forward();
    } else if (alt && event->key() == Qt::Key_Up) {
        ContentsButton->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}
