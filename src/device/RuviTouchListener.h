#pragma once

#include "device/VersionInquiry.h"

/** Told about the Ruvi Touch's connection. The device link calls ruviTouchConnected, with false, when the
    device's ports disappear; the connection itself is reported to the owner when the device answers. */
class RuviTouchListener
{
public:
    virtual ~RuviTouchListener() = default;

    virtual void ruviTouchConnected (bool connected) = 0;
    virtual void ruviTouchVersion (const VersionInquiry& version) = 0;
};
