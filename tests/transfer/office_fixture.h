// The Office object over an application that writes down what it is asked, and whose workbook holds "cells".
#pragma once

#include "extended/transfer/shm_buffer.h"
#include "tests/support/fake_host.h"
#include "tests/support/script_object.h"
#include "tests/transfer/fixture.h"

class OfficeTest : public TransferTest {
protected:
    OfficeTest();
    ~OfficeTest() override;

    static NJSVariant Text(const QString& text);
    // The status and the result, as in "0 bool -1".
    std::string Answer(std::string_view member, std::vector<NJSVariant> arguments = {});
    // For a server member, whose arguments are all texts.
    QJsonObject Result(std::string_view member, const QStringList& arguments);
    // The calls since the last look, joined by "; ". In a path, "~" is the scratch folder, "@" a folder of the
    // transfer folder and "#" a generated name.
    std::string TakeCalls();

    FakeObject sheet;
    FakeObject sheets;
    FakeObject opened;
    FakeObject active;
    FakeObject activeEx;
    FakeObject workbooks;
    FakeObject workbooksEx;
    FakeObject commandBars;
    FakeHost fake;
    ScriptObject office;

    HRESULT saveStatus = S_OK;
    bool opens = true;
    QString sectionName = "42";

private:
    void Note(const QString& call) { calls_ << call; }
    void ServeOpening();
    void ServeSaving();
    void ServeProtection();

    QStringList calls_;
    NShmBuffer section_;
};
