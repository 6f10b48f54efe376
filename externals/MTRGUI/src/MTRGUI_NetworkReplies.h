// Size limit of the library's downloads (station list and climate files).
#ifndef MTRGUI_NetworkRepliesH
#define MTRGUI_NetworkRepliesH

#include <QtGlobal>

class QNetworkReply;

namespace MTRGUI {

/*! Largest station list or climate file that is downloaded, bytes (64 MiB). */
const qint64 MAX_DOWNLOAD_BYTES = qint64(64) * 1024 * 1024;

/*! Aborts the reply as soon as it announces or has received more than MAX_DOWNLOAD_BYTES. */
void limitDownloadSize(QNetworkReply * reply);

/*! True when limitDownloadSize() aborted the reply. */
bool downloadTooLarge(const QNetworkReply * reply);

} // namespace MTRGUI

#endif // MTRGUI_NetworkRepliesH
