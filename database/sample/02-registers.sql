-- Registers that all companies share: places, users, accountants, narratives, currencies, customers and suppliers.
-- Names and registration numbers are invented.

insert into MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) values
    ('SC', 1, 'Blumenau'), ('SC', 2, 'Joinville'), ('PR', 1, 'Guarapuava'), ('PR', 2, 'Curitiba'), ('SP', 1, 'Campinas');
insert into TIPOLOGRADOURO (CODIGOTIPOLOGRAD, DESCRTIPOLOGRAD) values (1, 'Rua'), (2, 'Avenida'), (3, 'Estrada');
insert into ORGAOEMISSOR (CODIGOORGAOEMISSOR, SIGLAORGAOEMISSOR) values (1, 'SSP'), (2, 'IGP');

insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (1, 'Helena Brandão'), (2, 'Otávio Lins'), (3, 'Cecília Furtado');

insert into CONTADOR (CODIGOCONT, NOMECONT, NUMEROREG, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD,
                      ENDERECOCONT, NUMENDERCONT, COMPLENDERCONT, BAIRROENDERCONT, CEPENDERCONT) values
    (1, 'Helena Brandão Siqueira', 'SC-048213/O-5', '582.914.736-09', 'SC', 1, 1, 'das Bromélias', '410', 'Sala 302', 'Centro', '89010-205'),
    (2, 'Otávio Lins de Arruda', 'PR-071964/O-2', '730.462.918-50', 'PR', 2, 2, 'dos Pinheirais', '1875', 'Conj. 14', 'Batel', '80420-090');

insert into ORIGEMLCTOCTB (CODIGOORIGLCTOCTB, DESCRORIGLCTOCTB) values
    ('FI', 'Escrita Fiscal'), ('FP', 'Folha de Pagamento'), ('PA', 'Patrimônio'), ('01', 'Importação de Extrato Bancário');

insert into GRUPOHISTCTB (CODIGOGRUPOHISTCTB, DESCRGRUPOHISTCTB) values
    (1, 'Vendas e recebimentos'), (2, 'Compras e pagamentos'), (3, 'Pessoal e tributos'), (4, 'Tesouraria'),
    (5, 'Patrimônio e encerramento');
insert into HISTORICOCTB (CODIGOHISTCTB, DESCRHISTCTB, CODIGOGRUPOHISTCTB) values
    (10, 'Vendas à vista', 1),
    (11, 'Venda conf. NF-e', 1),
    (12, 'Serviços prestados conf. NFS-e', 1),
    (13, 'Devolução de venda conf. NF-e', 1),
    (14, 'Recebimento', 1),
    (15, 'Recebimentos do dia', 1),
    (20, 'Compra conf. NF-e', 2),
    (21, 'Pagamento', 2),
    (22, 'Apropriação', 2),
    (23, 'Pagamentos do dia', 2),
    (30, 'Folha de pagamento', 3),
    (31, 'Provisão', 3),
    (32, 'Apuração', 3),
    (33, 'Recolhimento', 3),
    (40, 'Depósito em conta corrente', 4),
    (41, 'Aplicação financeira', 4),
    (42, 'Rendimento', 4),
    (43, 'Débito em conta', 4),
    (44, 'Transferência', 4),
    (45, 'Liberação de empréstimo', 4),
    (50, 'Depreciação', 5),
    (51, 'Integralização de capital', 5),
    (52, 'Constituição de reserva', 5),
    (53, 'Distribuição de lucros', 5),
    (54, 'Ajuste a valor justo', 5),
    (55, 'Ajuste de exercício anterior', 5),
    (58, 'Encerramento do exercício', 5),
    (59, 'Transferência do resultado', 5);

insert into ABREVIACAOCTB (ABREVIACAO, DESCRICAO) values
    ('COFINS', 'Contribuição para o Financiamento da Seguridade Social'),
    ('CSLL', 'Contribuição Social sobre o Lucro Líquido'),
    ('FGTS', 'Fundo de Garantia do Tempo de Serviço'),
    ('ICMS', 'Imposto sobre Circulação de Mercadorias e Serviços'),
    ('INSS', 'Instituto Nacional do Seguro Social'),
    ('IRPJ', 'Imposto de Renda da Pessoa Jurídica'),
    ('IRRF', 'Imposto de Renda Retido na Fonte'),
    ('ISS', 'Imposto sobre Serviços'),
    ('NF-e', 'Nota Fiscal Eletrônica'),
    ('PIS', 'Programa de Integração Social');

insert into MOEDA (CODIGOMOEDA, NOMEMOEDA, TIPOCOTACAO, SIMBOLOMOEDA) values (1, 'Dólar Americano', 1, 'US$'), (2, 'Euro', 2, '€');

-- The dollar drifts upwards from 5.00 with a daily ripple; the euro is quoted once a month.
insert into COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) values (1, '2023-12-31', 5), (2, '2023-12-01', 5.4);
insert into COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO)
select 1, make_date(y, m, d), (50000 + serial * 7 + serial * serial % 311) / 10000.0 from calendar
union all
select 2, make_date(y, m, 1), (54000 + n * 380 + n * n * 37 % 500) / 10000.0 from months;

insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, INSCRFEDERAL) values
    ( 1, 'Construtora Pedra Alva Ltda', '61.482.037/0001-98'),
    ( 2, 'Instaladora Faísca Norte Ltda', '72.903.154/0001-02'),
    ( 3, 'Metalúrgica Três Pontes S.A.', '58.371.609/0001-57'),
    ( 4, 'Condomínio Mirante das Garças', '69.025.418/0001-50'),
    ( 5, 'Têxtil Fio de Prata Ltda', '74.816.392/0001-06'),
    ( 6, 'Hotel Recanto do Sabiá Ltda', '81.539.046/0001-85'),
    (11, 'Condutores Cobre Vivo S.A.', '59.204.781/0001-89'),
    (12, 'Luminárias Clarão do Sul Ltda', '63.758.124/0001-50'),
    (13, 'Disjuntores Arco Firme Ltda', '78.192.635/0001-25'),
    (14, 'Tubos e Conexões Guaporanga Ltda', '82.647.315/0001-90'),
    (15, 'Ferramentas Bigorna Real Ltda', '65.913.872/0001-96');

-- Persons 1 to 6 are customers, with accounts 1001 to 1006; 11 to 15 are suppliers, with accounts 2001 to 2005.
insert into GRUPESSOA (CODIGOGRUPESSOA, DESCRGRUPESSOA, INTCONTACLIINI, INTCONTACLIFIM, INTCONTAFORINI, INTCONTAFORFIM) values
    (1, 'Clientes e fornecedores nacionais', 1001, 1999, 2001, 2999);
insert into GRUPESSOACONTACTB (CODIGOGRUPESSOA, CODIGOPESSOA, CONTACTBCLI, CONTACTBFOR)
select 1, CODIGOPESSOA, case when CODIGOPESSOA < 10 then 1000 + CODIGOPESSOA end, case when CODIGOPESSOA > 10 then 1990 + CODIGOPESSOA end
from PESSOA;
