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
    return std::max(1, (report.PageSetup().height - altura(fixas)) / std::max(1, altura(porLinha)));
}

void RecusarAlemDe(long long pedidos, long long maximo, std::string_view nome, std::string_view razao) {
    if (pedidos <= maximo) return;
    throw EPedidoInviavel{"Uma página mostra no máximo " + std::to_string(maximo) + " " + std::string{nome} + " (" +
                          std::string{razao} + "), e o pedido tem " + std::to_string(pedidos) + "."};
}
