/*
 * Sets up one connection for each of three event interfaces and applies the same action, Advise or
 * Unadvise, to all of them. The first works on the application itself, the other two on the object
 * that it returns for IApplicationEx.
 */
#include "events/event_sink.h"

#include "events/event_connection.h"
#include "platform/app_events.h"
#include "platform/extension_interfaces.h"

// The auxiliary interface is connected although none of its events reaches scripts.
NAppApiEvnetSink::NAppApiEvnetSink(IUnknown* application)
    : application_(EventConnection::Make(DIID_AppEvents, ApplicationEvents())),
      extended_(EventConnection::Make(DIID_ExtendedAppEvents, ExtendedEvents())),
      auxiliary_(EventConnection::Make(DIID_AuxiliaryAppEvents, {})) {
    ForEachConnection(application, &EventConnection::Advise);
}

NAppApiEvnetSink::~NAppApiEvnetSink() {
    // Silencing only empties the event lists, so a later call still finds a living connection and
    // gets S_OK.
    for (EventConnection* connection : {&application_, &extended_, &auxiliary_}) connection->Silence();
}

void NAppApiEvnetSink::Disconnect(IUnknown* application) {
    ForEachConnection(application, &EventConnection::Unadvise);
}

void NAppApiEvnetSink::ForEachConnection(IUnknown* application, void (EventConnection::*action)(IUnknown* source)) {
    if (!application) return;
    (application_.*action)(application);

    // Only the pointer counts, whatever the status.
    ComPtr<IUnknown> extendedObject;
    application->QueryInterface(IApplicationEx::kIid, reinterpret_cast<void**>(extendedObject.Receive()));
    // Without the extended object only the first connection is made or undone.
    if (!extendedObject) return;
    (extended_.*action)(extendedObject.Get());
    (auxiliary_.*action)(extendedObject.Get());
}
