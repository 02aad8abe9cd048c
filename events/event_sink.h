// Where the application's events enter the library.
#pragma once

#include "platform/com.h"

class EventConnection;

// Connects to the application's three event interfaces, as far as it allows; no failure is reported. The spelling of
// the name is established.
class NAppApiEvnetSink {
public:
    // The application may be null, here and in Disconnect.
    explicit NAppApiEvnetSink(IUnknown* application);
    NAppApiEvnetSink(const NAppApiEvnetSink&) = delete;
    NAppApiEvnetSink& operator=(const NAppApiEvnetSink&) = delete;
    // Calls nothing outside the library, since at process exit the application may be gone. One that has not been
    // disconnected may go on raising events, and nobody hears them.
    ~NAppApiEvnetSink();

    void Disconnect(IUnknown* application);

private:
    void ForEachConnection(IUnknown* application, void (EventConnection::*action)(IUnknown* source));

    EventConnection& application_;
    EventConnection& extended_;
    EventConnection& auxiliary_;
};
