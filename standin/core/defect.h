// The error that tells a broken report from one that declines its input.
#pragma once

#include "host/errors.h"

namespace standin {

/// A report or its definition misuses the host. No input of the user's excuses it.
class Defect : public EErro {
public:
    using EErro::EErro;
};

}  // namespace standin
