// The exceptions that cross between a report and the host. Their text is one sentence for the user.
#pragma once

#include <stdexcept>

/// Stops the run and reaches the host.
class EErro : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A text that a strict conversion could not read as a number or a date.
class EConversao : public EErro {
public:
    using EErro::EErro;
};

/// The company's amounts cannot be had in the currency asked for. None of them may be printed or added: the report leaves the
/// company out and posts the text for it.
class EMoedaIndisponivel : public EErro {
public:
    using EErro::EErro;
};

/// The currency has no quotation on or before the date an amount is converted at.
class ESemCotacao : public EMoedaIndisponivel {
public:
    using EMoedaIndisponivel::EMoedaIndisponivel;
};

/// A request that no page of the report can show, such as more periods than its columns hold. The report raises it before any
/// work, and the host answers it as a wrong request.
class EPedidoInviavel : public EErro {
public:
    using EErro::EErro;
};
