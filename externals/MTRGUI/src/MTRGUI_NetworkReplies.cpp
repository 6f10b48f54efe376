/*
 * Watches download progress and marks oversized replies with a dynamic property.
 */
#include "MTRGUI_NetworkReplies.h"

#include <QNetworkReply>

namespace MTRGUI {

namespace {

const char * const TOO_LARGE = "MTRGUI_downloadTooLarge";

} // namespace


void limitDownloadSize(QNetworkReply * reply) {
	QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
		if ((received > MAX_DOWNLOAD_BYTES || total > MAX_DOWNLOAD_BYTES) && reply->isRunning()) {
			// Set before abort(), which emits finished() at once, so that its handlers can already
			// ask downloadTooLarge().
			reply->setProperty(TOO_LARGE, true);
			reply->abort();
		}
	});
}


bool downloadTooLarge(const QNetworkReply * reply) {
	return reply->property(TOO_LARGE).toBool();
}

} // namespace MTRGUI
