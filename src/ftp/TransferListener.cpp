/*
 * No socket is created here; Incoming carries the raw descriptor.
 */
#include "ftp/TransferListener.h"

void TransferListener::incomingConnection(qintptr descriptor)
{
    emit Incoming(descriptor);
}
