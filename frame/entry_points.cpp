// The two functions that every library exports.
#include <cinttypes>
#include <cstdio>

#include "frame/registration.h"
#include "host/errors.h"

#ifdef _WIN32
#define EXPORTADA extern "C" __declspec(dllexport)
#else
#define EXPORTADA extern "C"
#endif

namespace {

// Null until IniciarBiblioteca runs. The class is not owned, so it must outlive every later call
// of the exported functions.
const TnrwClasse* FClassDll = nullptr;

std::string Endereco(const TnObject* objeto) {
    // Two hexadecimal digits for each byte of a pointer, and the terminator.
    char texto[2 * sizeof(std::uintptr_t) + 1];
    std::snprintf(texto, sizeof texto, "%08" PRIXPTR, reinterpret_cast<std::uintptr_t>(objeto));
    return texto;
}

}  // namespace

bool IniciarBiblioteca(const TnrwClasse& classe) noexcept {
    FClassDll = &classe;
    return true;
}

EXPORTADA const TnrwClasse* ClassDll() { return FClassDll; }

EXPORTADA void Imprimir(TnObject* objeto) {
    // The cast gives null for a null pointer as well as for an object of another type, so both end
    // in the first error.
    auto* report = dynamic_cast<TnrwReport*>(objeto);
    if (!report) throw EErro{"Erro: Endereço: " + Endereco(objeto) + " nao é de relatório."};
    if (!FClassDll) throw EErro{"FClassDll está nil."};
    FClassDll->Create(*report)->ImprimirInterno();
}
