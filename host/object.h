// The root of the host's classes, so that a reference handed across can be asked for its class.
#pragma once

class TnObject {
public:
    TnObject() = default;
    TnObject(const TnObject&) = delete;
    TnObject& operator=(const TnObject&) = delete;
    virtual ~TnObject() = default;
};
