// The irregular members of the document services.
#include <gmock/gmock.h>

#include "runtime/interface_ids.h"
#include "runtime/json_value.h"
#include "tests/support/script_object.h"

namespace {

using testing::ElementsAre;

TEST(DocumentProperties, ParentIsRegisteredWithoutAResultAndCallsNothing) {
    // Both classes register the same kind of parent, so one body checks them in turn. No entry is
    // served on the fake, because the get has to succeed with an empty result by itself.
    for (const JSApiRegistrar registrar :
         {&NjCmnDocumentProperties::GetProperties, &NjCmnDocumentProperty::GetProperties}) {
        FakeObject object;
        const ScriptObject script(registrar, &object);
        EXPECT_EQ(script.Members()["Parent"].calls, "simple");

        const Outcome outcome = script.Get("Parent");
        EXPECT_EQ(outcome.status, S_OK);
        EXPECT_EQ(Show(outcome.result), "empty");
    }
}

TEST(DocumentInspector, InspectAnswersBothOutValuesEvenWithoutAText) {
    FakeObject inspector;
    // The entry succeeds but leaves the text unwritten. The answer must still hold a key for it,
    // with a null text as its value.
    inspector.Serve<11>([](int32_t* status, BSTR* /*results*/) {
        *status = 2;
        return S_OK;
    });

    const Outcome outcome = ScriptObject::Of<NjCmnDocumentInspector>(inspector).Call("Inspect");
    ASSERT_EQ(Show(outcome.result), "unknown");
    NJSVariant keys[2];
    NJSVariant values[2];
    Query<IJSONValue>(outcome.result.punkVal)->GetEntries(2, keys, values);
    // The keys come back with Results before Status, although the native entry takes the status
    // first.
    EXPECT_THAT((std::array{Show(keys[0]), Show(values[0]), Show(keys[1]), Show(values[1])}),
                ElementsAre("text Results", "null text", "text Status", "i4 2"));
}

TEST(SignatureInfo, SignatureImageIsAskedForThePictureInterface) {
    FakeObject info;
    FakeObject picture;
    FakeObject image;
    FakeObject other;
    // Only this fake answers the query for the picture interface, and it answers with a different
    // object, so the test can tell the queried pointer from the original one.
    image.Answers(IID_IPictureDisp, picture);
    std::vector<IUnknown*> written;
    info.Serve<14>([&](IUnknown* value) {
        written.push_back(value);
        return S_OK;
    });
    const auto script = ScriptObject::Of<NjCmnSignatureInfo>(info);

    script.Set("SignatureImage", Dispatch(image));
    script.Set("SignatureImage", Dispatch(other));
    script.Set("SignatureImage", {});
    // Three entries show that each set reached the object: an object without the picture interface
    // and an empty value are both written as null instead of stopping the call.
    EXPECT_THAT(written, ElementsAre(picture.As(), nullptr, nullptr));
}

TEST(CustomXmlPart, AddNodeFillsInWhatIsLeftOut) {
    FakeObject part;
    FakeObject node;
    node.Answers(kInterfaceId<NjCmnCustomXMLNode>);
    part.Serve<17>([&](IUnknown* parent, BSTR name, BSTR uri, IUnknown* nextSibling, int32_t type, BSTR value) {
        // Only the parent is supplied. The sibling left out becomes a null pointer and the type
        // becomes 1.
        EXPECT_EQ(std::tuple(parent, nextSibling, type), std::tuple(node.As(), nullptr, 1));
        // Texts left out must arrive as empty strings and not as null pointers, hence the test of
        // the pointer before its first character.
        for (const BSTR text : {name, uri, value}) EXPECT_TRUE(text && *text == 0);
        return E_INVALIDARG;
    });

    EXPECT_EQ(ScriptObject::Of<NjCmnCustomXMLPart>(part).Call("AddNode", {Dispatch(node)}).status, E_INVALIDARG);
}

}  // namespace
