/*
 * Works out how many lines fit on a page and refuses requests beyond a limit by raising
 * EPedidoInviavel with a message for the user.
 */
#include "frame/request_limits.h"

#include <algorithm>
#include <string>

#include "host/errors.h"

int LinhasNaPagina(TnrwReport& report, std::initializer_list<int> fixas, std::initializer_list<int> porLinha) {
    const auto altura = [&](std::initializer_list<int> sections) {
        int soma = 0;
        for (const int section : sections) soma += report.GetSections(section).height;
        return soma;
    };
    // With a page of 1000, fixed bands of 200 and 30 per line, 800 / 30 gives 26. The inner
    // minimum prevents a division by zero, the outer one covers fixed bands that fill the page.
    return std::max(1, (report.PageSetup().height - altura(fixas)) / std::max(1, altura(porLinha)));
}

namespace {

[[noreturn]] void Recusar(std::string_view onde, unsigned long long pedidos, long long maximo, std::string_view nome,
                          std::string_view razao) {
    throw EPedidoInviavel{std::string{onde} + " mostra no máximo " + std::to_string(maximo) + " " + std::string{nome} + " (" +
                          std::string{razao} + "), e o pedido tem " + std::to_string(pedidos) + "."};
}

}  // namespace

void RecusarAlemDe(long long pedidos, long long maximo, std::string_view nome, std::string_view razao) {
    if (pedidos > maximo) Recusar("Uma página", static_cast<unsigned long long>(pedidos), maximo, nome, razao);
}

void RecusarListagemAlemDe(unsigned long long pedidos, long long maximo, std::string_view nome, std::string_view razao) {
    // `maximo` must not be negative: converted to unsigned it would become huge and refuse
    // nothing.
    if (pedidos > static_cast<unsigned long long>(maximo)) Recusar("Uma listagem", pedidos, maximo, nome, razao);
}
