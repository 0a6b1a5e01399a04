// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DocumentOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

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
    connect(process, &QProcess::errorOccurred, this,
            [this, process, path](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return;
                Q_EMIT failed(path, process->errorString());
                process->deleteLater();
            });
    connect(process, &QProcess::finished, this,
            [this, process, path](int code, QProcess::ExitStatus status) {
                if (status == QProcess::NormalExit && code != 0) {
                    const QStringList said = QString::fromLocal8Bit(process->readAllStandardError())
                                                 .split(u'\n', Qt::SkipEmptyParts);
                    Q_EMIT failed(path, said.isEmpty()
                                            ? QStringLiteral("xdg-open: status %1").arg(code)
                                            : said.constLast().trimmed());
                }
                process->deleteLater();
            });
    process->start(opener, {url.toString()});
}
