// A line whose narrative takes as many bands as it needs, so that each is striped and tested for room like any other line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/layout.h"

class TLinhaQuebrada {
public:
    struct TOpcoes {
        /// Only graphic layouts cut their texts here; in the others a memo does it.
        bool grafico = false;
        int section = SemSection;
        /// The display parameter of the text, and the object that shows it.
        std::string_view variavel;
        std::string_view objeto;
        /// A text of up to this many characters, without a line break, stays whole.
        int limite = 0;
        // The line's other display parameters, by the band that shows them.
        TNomes soNaPrimeira;
        TNomes soNaUltima;
    };

    TLinhaQuebrada(TnrwReport& report, const TOpcoes& opcoes);

    /// Prints every band of the line. Its other parameters are filled before.
    void Imprimir(std::string_view texto) const;
    /// Prints all but the last band, and leaves the parameters as that one needs them.
    void ImprimirAtePenultima(std::string_view texto) const;

private:
    bool Quebra(std::string_view texto) const;

    TnrwReport& FReport;
    int FSection;
    int FLimite;
    TnpqParamItem& FVariavel;
    /// Null when nothing is cut.
    const TnpqText* FObjeto;
    std::vector<TnpqParamItem*> FSoNaPrimeira;
    std::vector<TnpqParamItem*> FSoNaUltima;
};
