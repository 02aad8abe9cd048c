// The operations behind the Office object's table, which runs them only when the Application object is known.
//
// For a wrong number of arguments each answers S_FALSE and writes nothing.
#pragma once

#include "platform/types.h"

struct MemberCall;

// document_members.cpp
HRESULT OfficeOpenDocument(const MemberCall& call);
HRESULT OfficeOpenDocumentRemote(const MemberCall& call);
HRESULT OfficeOpenDocumentFromServer(const MemberCall& call);
HRESULT OfficeSaveAs(const MemberCall& call);
HRESULT OfficeSaveURL(const MemberCall& call);
HRESULT OfficeSaveDocumentToServer(const MemberCall& call);

// file_members.cpp
HRESULT OfficeUploadFileToServer(const MemberCall& call);
HRESULT OfficeDownloadFileFromServer(const MemberCall& call);
HRESULT OfficeSetTmpFilepath(const MemberCall& call);
