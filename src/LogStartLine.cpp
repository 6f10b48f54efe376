/*
 * Starts a log file afresh with its heading, encoded as UTF-8. A failed open is not reported to
 * the caller, and QFile closes the file on leaving.
 */
#include "LogStartLine.h"

#include <QDateTime>
#include <QFile>
#include <QString>

#include "RZ_Constants.h"

void writeLogStartLine(const QString& logFile) {
	QFile file(logFile);
	if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
		return;
	// "Wendor " as the log files have always begun
	const QString line = QStringLiteral("Wendor ") + RZ::VERSION + QStringLiteral(", started ")
		+ QDateTime::currentDateTime().toString(Qt::TextDate) + QLatin1Char('\n')
		+ QString(70, QLatin1Char('-')) + QStringLiteral("\n\n");
	file.write(line.toUtf8());
}
