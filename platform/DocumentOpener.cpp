// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DocumentOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace {

constexpr qsizetype kLastWords = 4096;

} // namespace

void DocumentOpener::open(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // Without xdg-utils Qt tries the web browsers it knows.
        if (!QDesktopServices::openUrl(url))
            Q_EMIT failed(path, {});
        return;
    }
    // Its status says whether it found a program: 3 when it found none. On some
    // desktops it returns at once, on others when the program closes.
    auto* process = new QProcess(this);
    process->setStandardOutputFile(QProcess::nullDevice());
    // Only its last words matter; a viewer it runs may say much more, for long.
    auto said = std::make_shared<QByteArray>();
    connect(process, &QProcess::readyReadStandardError, this, [process, said] {
        *said = (*said + process->readAllStandardError()).right(kLastWords);
    });
    connect(process, &QProcess::errorOccurred, this,
            [this, process, path](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return;
                Q_EMIT failed(path, process->errorString());
                process->deleteLater();
            });
    connect(process, &QProcess::finished, this,
            [this, process, path, said](int code, QProcess::ExitStatus status) {
                if (status == QProcess::NormalExit && code != 0) {
                    *said += process->readAllStandardError();
                    const QStringList lines =
                        QString::fromLocal8Bit(*said).split(u'\n', Qt::SkipEmptyParts);
                    //: Why Help opened nothing, when xdg-open said nothing. %1 is its exit status.
                    //% "xdg-open: status %1"
                    Q_EMIT failed(path, lines.isEmpty() ? qtTrId("OpenerStatus").arg(code)
                                                        : lines.constLast().trimmed());
                }
                process->deleteLater();
            });
    process->start(opener, {url.toString()});
}
