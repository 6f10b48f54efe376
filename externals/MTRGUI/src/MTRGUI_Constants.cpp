#include "MTRGUI_Constants.h"

namespace MTRGUI {

const QString PLACEHOLDER_NAME_CLIMATE_DB = QStringLiteral("Climate Database");
const QString PLACEHOLDER_NAME_USER_CLIMATE_DB = QStringLiteral("User Climate Database");
const QString PLACEHOLDER_CLIMATE_DB = QStringLiteral("${") + PLACEHOLDER_NAME_CLIMATE_DB + QStringLiteral("}");
const QString PLACEHOLDER_USER_CLIMATE_DB = QStringLiteral("${") + PLACEHOLDER_NAME_USER_CLIMATE_DB + QStringLiteral("}");

// No public help site exists yet: the addresses stay under the reserved ".example" domain until
// the product's pages are published, so that no link leads to a stranger's site.
const QString HELP_URL_CLIMATE_DATA_DE = QStringLiteral("https://wendora.example/de/hilfe/klimadaten");
const QString HELP_URL_CLIMATE_DATA_EN = QStringLiteral("https://wendora.example/en/help/climate-data");
const QString HELP_URL_CLIMATE_INFO_DE = QStringLiteral("https://wendora.example/de/hilfe/klima");
const QString HELP_URL_CLIMATE_INFO_EN = QStringLiteral("https://wendora.example/en/help/climate");

const QColor ERROR_COLOR = QColor(Qt::red);

} // namespace MTRGUI
