// How the members of the Office object read their arguments and answer.
#pragma once

#include <QJsonObject>
#include <QString>
#include <functional>

#include "runtime/engine/member.h"

// An argument that is left out, or that does not convert, is the empty text or false.
QString TextArgument(const MemberCall& call, size_t position);
bool FlagArgument(const MemberCall& call, size_t position);

HRESULT AnswerFlag(const MemberCall& call, bool value);

// The server members answer the text of a JSON object: "result", after a failure "errorMsg", and what the transfer
// has reported.

HRESULT AnswerResult(const MemberCall& call, const QJsonObject& result);

// The result with the failure added to it.
QJsonObject Failure(const QString& message, QJsonObject result = {});

// Answers the result that the operation makes of the JSON parameters at this position.
HRESULT AnswerWithParameters(const MemberCall& call, size_t position,
                             const std::function<QJsonObject(const QJsonObject& parameters)>& operation);
