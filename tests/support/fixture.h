// One small company whose figures are worked out by hand, for the tests of providers and reports.
//
// Company 1, "Comercial Aurora Ltda", has the branches 1 "Matriz" and 2 "Filial". Groups 1 (assets) and 4 (expenses) are debit
// groups, 2 (liabilities) and 3 (revenues) credit groups; 3 and 4 are the result. From 01/01/2024 to 31/03/2024, signed by
// nature, titles marked "T":
//
//     code  classif.    description                  opening     debits    credits    closing
//        1  1        T  ATIVO                       12000.00   10700.50    2300.00   20400.50
//       10  1.1      T  Ativo Circulante            12000.00    4700.50    2200.00   14500.50
//       11  1.1.01      Caixa                        3000.00     500.50     200.00    3300.50
//       12  1.1.02      Bancos                       9000.00    1200.00     800.00    9400.00
//       13  1.1.03   T  Clientes                        0.00    3000.00    1200.00    1800.00
//       14  1.1.03      Cliente Alfa                    0.00    3000.00    1200.00    1800.00
//       15  1.1.03      Cliente Beta                    0.00       0.00       0.00       0.00
//       16  1.2      T  Imobilizado                     0.00    6000.00     100.00    5900.00
//       17  1.2.01      Veículos                        0.00    6000.00       0.00    6000.00
//       18  1.2.02      Depreciação Acumulada           0.00       0.00     100.00    -100.00
//        2  2        T  PASSIVO                     12000.00       0.00    6000.00   18000.00
//       20  2.1      T  Passivo Circulante              0.00       0.00    6000.00    6000.00
//       21  2.1.01      Fornecedores                    0.00       0.00    6000.00    6000.00
//       22  2.2      T  Patrimônio Líquido          12000.00       0.00       0.00   12000.00
//       23  2.2.01      Capital Social              10000.00       0.00       0.00   10000.00
//       24  2.2.02      Lucros Acumulados            2000.00       0.00       0.00    2000.00
//        3  3        T  RECEITAS                        0.00       0.00    3500.50    3500.50
//       31  3.1         Vendas                          0.00       0.00    3500.50    3500.50
//        4  4        T  DESPESAS                        0.00    1100.00       0.00    1100.00
//       41  4.1         Aluguéis                        0.00    1000.00       0.00    1000.00
//       42  4.2         Depreciação                     0.00     100.00       0.00     100.00
//
// The initial loads of 31/12/2022, in branch 1, are Caixa 1000, Bancos 9000 and Capital Social 10000. 2023 is closed with a
// profit of 2000; 2024 is open with one of 2400.50, and nothing happens in its February. The entries:
//
//     key  date        branch  debit  credit   amount  origin  narrative + complement      shares of the centres
//       1  10/06/2023     1      11     31    2000.00    LN    Venda + à vista             3: 2000
//       2  31/12/2023     1      31     24    2000.00    ZZ    Encerramento                3: 2000
//       3  10/01/2024     1      17     21    6000.00    LN    + Compra de veículo
//       4  15/01/2024     1      14     31    3000.00    LN    Venda + a prazo             3: 3000      (document NF-1)
//       5  20/01/2024     2      11     31     500.50    LN    Venda + à vista             3: 500.50
//       6  31/01/2024     1      41     12     800.00    LN    Pagamento + de aluguel      2: 600, 3: 200
//       7  05/03/2024     1      12     14    1200.00    LN    + Recebimento
//       8  10/03/2024     2      41      -     200.00    LN    Pagamento + de aluguel      2: 200
//       9  10/03/2024     2       -     11     200.00    LN    Pagamento + de aluguel
//      10  31/03/2024     1      42     18     100.00    AI    + Depreciação               2: 100
//
// The narratives are 1 "Venda", 2 "Pagamento" and 3 "Encerramento". The cost centres are 1 "1" Empresa (synthetic, a debit
// group), 2 "1.1" Administração and 3 "1.2" Comercial; groups 3 and 4 take centres and are fully apportioned. Currency 1,
// "Dólares", has one quotation: 5.00 on 31/03/2024. Every other table is empty.
#pragma once

#include <memory>
#include <string>

#include "standin/core/database.h"

namespace support {

/// These books in memory, changed by the script.
std::unique_ptr<standin::Database> SmallBooks(const std::string& extraScript = {});

/// A script for SmallBooks: accounts of this classification, which by default comes before every title, each with a movement of 1
/// in the first quarter of 2024 against Capital Social, so that the lines after them fall at another place of the page.
std::string AccountsBefore(int count, const std::string& classif = "0");

}  // namespace support
