-- Explanatory notes, their index and the declarations. A marker in square brackets attaches a block to its note.

-- Table 1, 1 of the notes holds every analytic account; a marker picks a part of it by classification.
insert into PLANILHACTB (CODIGOEMPRESA, CODIGOPLANILHA, SEQPLANILHA, CONTACTB)
select CODIGOEMPRESA, 1, 1, CONTACTB from PLANOESPEC where TIPOCONTA = 2;

-- Note 2 is rich text, and note 8 is no longer in use.
insert into NOTAEXPLICA (CODIGOEMPRESA, CODIGONOTAEXPLICA, SITUACNOTAEXPLICA, DESCRNOTAEXPLICA, DETALHNOTAEXPLICA) values
    (1, 1, 1, 'Contexto operacional', 'CONTEXTO OPERACIONAL
A Serra Clara Materiais Elétricos Ltda é uma sociedade limitada com sede em Blumenau e filial em Joinville, Santa Catarina. '
        || 'Dedica-se ao comércio varejista e atacadista de materiais elétricos e à prestação de serviços de instalação, e é '
        || 'tributada pelo lucro presumido.'),
    (1, 2, 1, 'Principais práticas contábeis', '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Arial;}}\f0\fs20 '
        || '{\b PRINCIPAIS PR\''c1TICAS CONT\''c1BEIS}\par '
        || 'As demonstra\''e7\''f5es foram elaboradas segundo as pr\''e1ticas cont\''e1beis adotadas no Brasil.\par '
        || 'a) Receitas e despesas s\''e3o reconhecidas pelo {\i regime de compet\''eancia}.\par '
        || 'b) Os estoques s\''e3o avaliados pelo custo m\''e9dio de aquisi\''e7\''e3o, l\''edquido dos tributos recuper\''e1veis.\par '
        || 'c) O imobilizado \''e9 registrado pelo custo e depreciado pelo m\''e9todo linear.}'),
    (1, 3, 1, 'Caixa e equivalentes de caixa', 'CAIXA E EQUIVALENTES DE CAIXA
Compreendem o dinheiro em caixa, os depósitos à vista e as aplicações resgatáveis em até 90 dias:[ctbReplicacao:c1.1.01;5;1;1]'),
    (1, 4, 1, 'Contas a receber', 'CONTAS A RECEBER
As vendas a prazo vencem em 30 dias. As perdas são estimadas pelo histórico de inadimplência:[ctbReplicacao:c1.1.02;5;1;1]'),
    (1, 5, 1, 'Imobilizado', 'IMOBILIZADO
As taxas anuais de depreciação são de 10% para máquinas e móveis e de 20% para veículos e equipamentos de informática. '
        || 'O custo dos bens é o seguinte:[ctbReplicacao:c1.2.03;5;1;1]'),
    (1, 6, 1, 'Empréstimos e financiamentos', 'EMPRÉSTIMOS E FINANCIAMENTOS
Os financiamentos são amortizados em parcelas mensais e garantidos pelos próprios bens financiados. As parcelas que vencem '
        || 'nos doze meses seguintes figuram no passivo circulante.'),
    (1, 7, 1, 'Capital social', 'CAPITAL SOCIAL
O capital, totalmente integralizado, divide-se em quotas de R$ 10,00, assim distribuídas:[ctbSocios]'),
    (1, 8, 0, 'Aluguel do depósito', 'ALUGUEL DO DEPÓSITO
O contrato de locação do antigo depósito foi encerrado em 2023.'),
    (2, 1, 1, 'Exploração em condomínio', 'EXPLORAÇÃO EM CONDOMÍNIO
O produtor cultiva soja e trigo e cria gado leiteiro em Guarapuava, Paraná, em condomínio familiar.'),
    (3, 1, 1, 'Continuidade operacional', 'CONTINUIDADE OPERACIONAL
A sociedade apresenta passivo a descoberto. Seus sócios se comprometeram a manter o apoio financeiro:[ctbSociosAtivos]'),
    (3, 2, 1, 'Adoção das normas internacionais', 'ADOÇÃO DAS NORMAS INTERNACIONAIS
A sociedade adota as IFRS desde 1º de janeiro de 2024. Os ajustes do período foram os seguintes:[ctbLan:AI]');

insert into NOTAEXPLICAPERIODO (CODIGOEMPRESA, DATANOTAEXPLICA, SEQNOTAEXPLICA, DESCRNOTAEXPLICA, DETALHNOTAEXPLICA) values
    (1, '2024-12-31', 1, 'Destinação de lucros em 2024', 'DESTINAÇÃO DE LUCROS EM 2024
Foram distribuídos R$ 180.000,00 aos sócios e destinados R$ 15.000,00 à reserva legal.'),
    (1, '2025-03-17', 1, 'Aumento de capital', 'AUMENTO DE CAPITAL
Pela 6ª alteração contratual, o capital passou de R$ 600.000,00 para R$ 700.000,00, integralizados em dinheiro.'),
    (1, '2025-12-31', 1, 'Destinação de lucros em 2025', 'DESTINAÇÃO DE LUCROS EM 2025
Foram distribuídos R$ 220.000,00 aos sócios e destinados R$ 40.000,00 à reserva para expansão.'),
    (1, '2025-12-31', 2, 'Eventos subsequentes', 'EVENTOS SUBSEQUENTES
A administração não conhece fatos posteriores ao fim do exercício que possam afetar estas demonstrações.'),
    (3, '2024-12-31', 1, 'Reapresentação', 'REAPRESENTAÇÃO
O exercício de 2024 foi reapresentado para reconhecer serviços tomados em 2023:[ctbLan:AA]');

insert into NOTAEXPLICAINDICE (CODIGOEMPRESA, SEQUENCIA, DESCRICAO) values
    (1, 1, 'Notas às demonstrações contábeis'), (3, 1, 'Notas às demonstrações contábeis');
insert into NOTAEXPLICAINDICEDET (CODIGOEMPRESA, SEQUENCIA, SEQINDICE, CODIGONOTAEXPLGERAL)
select CODIGOEMPRESA, 1, CODIGONOTAEXPLICA, CODIGONOTAEXPLICA from NOTAEXPLICA where CODIGOEMPRESA in (1, 3) and SITUACNOTAEXPLICA = 1;
insert into NOTAEXPLICAINDICEDET (CODIGOEMPRESA, SEQUENCIA, SEQINDICE, DATANOTAEXPLICA, CODIGONOTAEXPLPERIODO) values
    (1, 1, 8, '2025-03-17', 1), (1, 1, 9, '2025-12-31', 1), (1, 1, 10, '2025-12-31', 2), (3, 1, 3, '2024-12-31', 1);
insert into RELACNOTAEXPLINDICEPLESPEC (CODIGOEMPRESA, SEQUENCIA, CONTACTB, SEQINDICE) values
    (1, 1, 102, 3), (1, 1, 110, 4), (1, 1, 131, 2), (1, 1, 160, 5), (1, 1, 211, 6), (1, 1, 252, 6), (1, 1, 272, 7), (1, 1, 272, 8),
    (1, 1, 291, 9), (1, 1, 403, 2), (1, 1, 446, 5), (1, 1, 452, 6), (3, 1, 270, 1), (3, 1, 281, 2), (3, 1, 282, 3);

insert into DECLARACAONBCTG1002 (CODIGOEMPRESA, DATADECLARACAO, SEQDECLARACAO, DETALHEDECLARACAO)
select CODIGOEMPRESA, make_date(y, 12, 31), 1,
       'A administração de ' || NOMEEMPRESA || ' declara, de forma explícita e sem reservas, que as demonstrações contábeis do '
       || 'exercício de ' || y || ' foram elaboradas em conformidade com a NBC TG 1002 e que não há passivos contingentes '
       || 'relevantes que nelas não estejam reconhecidos.'
from EMPRESA cross join months
where CODIGOEMPRESA = 1 and m = 12;
