// Reading text and cells aloud.
#include "runtime/table.h"

using namespace table;

// Speech is bound as one method and two settings; Speak needs only its text, and its three other
// arguments are optional.
constexpr Row kSpeech[] = {
    Method(0, u"Speak", Entry{7}, In(u"Text", Text), Optional(u"SpeakAsync"), Optional(u"SpeakXML"),
           Optional(u"Purge")),
    ReadWrite(1, u"Direction", Entry{8, 9}, Enum<NjShtXlSpeakDirection>),
    ReadWrite(2, u"SpeakCellOnEnter", Entry{10, 11}, Bool),
};
DEFINE_BINDING(NjShtSpeech, kSpeech);
