/*
 * Holds the parts of HttpData that transfer nothing: translation through the class's own
 * meta-object, the reserved-header check and the two slots, of which one logs progress.
 */
#include "extended/transfer/http_data.h"

#include <QDebug>

#include "extended/transfer/http_request.h"

namespace jsapi {

HttpData::HttpData() = default;

HttpData::~HttpData() = default;

QString HttpData::tr(const char* text, const char* disambiguation, int count) {
    return staticMetaObject.tr(text, disambiguation, count);
}

QString HttpData::trUtf8(const char* text, const char* disambiguation, int count) {
    // Both functions give the same result for the same text.
    return tr(text, disambiguation, count);
}

bool HttpData::isStandardHttpHeadKey(QString name) {
    return IsReservedHeader(name);
}

void HttpData::HttpReadyRead() {}

void HttpData::LoadProgress(qint64 received, qint64 total) {
    qDebug() << received << "        " << total;
}

}  // namespace jsapi
