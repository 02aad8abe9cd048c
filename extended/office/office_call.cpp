/*
 * Reads script arguments leniently and writes the answers. For the server members it parses the
 * JSON parameters, runs the operation and writes the resulting object back as indented text. The
 * status is S_OK even for a failure, so a script has to look into the text.
 */
#include "extended/office/office_call.h"

#include <QJsonDocument>

#include "runtime/qt_text.h"

QString TextArgument(const MemberCall& call, size_t position) {
    if (!call.arguments.Supplied(position)) return {};
    // Reading may convert the value in place, so it works on a copy and leaves the script's
    // argument alone.
    NJSVariant value = call.arguments.items[position];
    const char16_t* text = value.AsString();
    return value.vt == VT_BSTR ? ToQString(BstrView(text)) : ToQString(text);
}

bool FlagArgument(const MemberCall& call, size_t position) {
    if (!call.arguments.Supplied(position)) return false;
    NJSVariant value = call.arguments.items[position];
    return VariantToBool(value);
}

HRESULT AnswerFlag(const MemberCall& call, bool value) {
    call.result->SetBool(value);
    return S_OK;
}

HRESULT AnswerResult(const MemberCall& call, const QJsonObject& result) {
    call.result->SetString(WideView(QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Indented))));
    return S_OK;
}

QJsonObject Failure(const QString& message, QJsonObject result) {
    result["result"] = false;
    result["errorMsg"] = message;
    return result;
}

HRESULT AnswerWithParameters(const MemberCall& call, size_t position,
                             const std::function<QJsonObject(const QJsonObject& parameters)>& operation) {
    const QString text = call.arguments.Supplied(position) ? TextArgument(call, position) : "{}";
    const QJsonDocument parameters = QJsonDocument::fromJson(text.toUtf8());
    // Text that is valid JSON but no object, such as an array, is not a failure: the operation
    // gets an empty object.
    return AnswerResult(call, parameters.isNull() ? Failure("paramInfo Parse fail") : operation(parameters.object()));
}
