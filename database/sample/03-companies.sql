-- The three companies with their branches, partners and options: 1 trades in electrical supplies, 2 is a rural producer,
-- 3 is a small workshop with negative equity and flawed books.

insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values
    (1, 'Serra Clara Materiais Elétricos Ltda'), (2, 'Anselmo Vieira Kuster'), (3, 'Vento Leste Automação Ltda');

-- A PNG of 160 by 160 pixels: two peaks under a sun.
update EMPRESA set LOGOTIPOEMPRESA = decode(
    '89504e470d0a1a0a0000000d49484452000000a0000000a00203000000f6a18fbe0000000c504c5445ffffff173e70fabe3278afe1a9ae4b91000002' ||
    '124944415478daedd93b8e8330100660a3883a15e7898fe0c20e124dfaedb7ce29728414701f8e4289d84d78d903d8ff7889a25dedd49f6433096666' ||
    '2cc42352e30925a6f03a4b26261072805908ea019a60403b9c779985a10657eed74e1028b12df69bcc10a839d018ec69120c4a1ca618542f801906f5' ||
    '3ba101c30b8b128345559510acbee306c0e2014b007e3c6005c0a79bd6de86e71ede83b0e8611984fd16a74d86e12d042b2ebc07e0f975b0dc0b167f' ||
    '099e5f0777fb090d1bde7ef60fd719f8ce58d0ff16aa943e76181aef012013fa34b730f49e66f637f46cafec83cfb5374e5ced7ebead03d70fb7bf0a' ||
    '6abbc4888472bb2288849ec22a0e6a4f4d170795a79c8c83d25326c6415f6dec859f1b50d3b2bc4161bb0115a9cb7318761b50921ee382c37a1d0ad2' ||
    '645c71d8acc2b16b99f2d3e1b05d858ab460390376ab509266edc281f51a9cfbc4313b0cd8ac403dc36cc80e03b62b90f6b2390b762b50ce3019b3c3' ||
    '80f5120ae1e6e7ca83cd026a1b66437618b05d4065c374cc0e0ebb0594364cc6ec30604da1106e7eae5cd810a85d980dd961c09640e5c23467c38e40' ||
    'e9c2e4c287b50b05892b1f360ed4149ef8b075a0a2f0c8879d032585870858db502c22023616d44b78e2c3d6826a098f7cd859502ee12102d6331422' ||
    '98c87d6629fff057cccdde3856dc7f460a8f675f30198687d2f0981b1e9ce3a37878b80f5f17e01710f095067c49025dbb7c016c475f77ff27e09500' ||
    '00000049454e44ae426082', 'hex')
where CODIGOEMPRESA = 1;

insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, NUMEROREGIST,
                   SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, BAIRROENDERESTAB, CEPENDERESTAB,
                   DATAINICIOATIV, VALORNOMINALCOTAS) values
    (1, 1, 'Serra Clara Materiais Elétricos Ltda', 'Matriz', 2, '47.318.526/0001-88', '257.318.461', '42204817365',
     'SC', 1, 1, 'dos Tecelões', '1250', 'Itoupava Norte', '89053-120', '2011-03-14', 10),
    (1, 2, 'Serra Clara Materiais Elétricos Ltda - Joinville', 'Filial Joinville', 2, '47.318.526/0002-69', '258.941.278',
     '42901152748', 'SC', 2, 2, 'das Palmeiras Imperiais', '386', 'América', '89204-310', '2018-08-01', null),
    (2, 1, 'Anselmo Vieira Kuster', 'Sede', 1, '416.839.275-91', null, '18.472',
     'PR', 1, 3, 'do Rio das Pedras', 'km 12', 'Zona Rural', '85100-970', '2005-09-01', null),
    (3, 1, 'Vento Leste Automação Ltda', 'Matriz', 2, '53.960.271/0001-55', null, '35231648907',
     'SP', 1, 1, 'dos Jequitibás Altos', '77', 'Vila Industrial', '13035-240', '2019-05-20', 1);

insert into ESTABHISTORICO (CODIGOEMPRESA, CODIGOESTAB, DATAHISTORICO)
select CODIGOEMPRESA, CODIGOESTAB, DATAINICIOATIV from ESTAB;

insert into CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, FRENTEVERSO)
select CODIGOEMPRESA, CODIGOESTAB, book, 0 from ESTAB cross join (select 12 as book union all select 13) as books;

insert into CFGEMPRESAGEM (CODIGOEMPRESA, TIPOINFCABECALHO, DESCRFOLHALIVRO, USALINHAASSINATURA) values
    (1, 1, 'folhas', 1), (2, 1, 'folhas', 1), (3, 1, 'páginas', 1);

-- Company 3's first statements under IFRS are those of 2024, so its date of transition is 01/01/2024.
insert into CFGEMPRESACTB (CODIGOEMPRESA, CONSOLIDACONTACAIXA, NUMERODCTO, CONTROLAFECHAM, DATAINICIALEXERC, DATAOPCAOIFRS) values
    (1, 0, 1, 2, '2025-01-01', null),
    (2, 0, 1, 1, '2025-01-01', null),
    (3, 0, 1, 1, '2025-01-01', '2024-12-31');

-- Situation 4 marks company 3's year 2024 as restated.
insert into STATUSEXERCSOCIALCTB (CODIGOEMPRESA, DATAINICIAL, DATAFINAL, SITUACAO) values
    (1, '2024-01-01', '2024-12-31', 2), (1, '2025-01-01', null, 1),
    (2, '2024-01-01', '2024-12-31', 2), (2, '2025-01-01', null, 1),
    (3, '2024-01-01', '2024-12-31', 4), (3, '2025-01-01', null, 1);

-- Regimes: 1 presumed profit, 2 actual profit, 3 natural person.
insert into OPCAOREGIME (CODIGOEMPRESA, DATAINICIAL, CODIGOREGIME) values
    (1, '2011-03-14', 1), (2, '2005-09-01', 3), (3, '2019-05-20', 2);

insert into OPCAOMOEDAFUNCIONAL (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, CODIGOMOEDA) values (3, 1, '2023-01-01', 1);

-- QUANTCOTAS is each partner's part of the capital at the end of 2025.
insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, INSCRFEDERAL, NUMERORG, CODIGOORGAOEMISSORRG, SIGLAESTADORG,
                   TIPOSOCIO, RESPLEGAL, PERCENTCOTAS, QUANTCOTAS, DATAINICIOSOCIO) values
    (1, 1, 'Marina Tavares Heringer', '358.271.649-09', '3.847.215', 1, 'SC', 2, 1, 50, 350000, '2011-03-14'),
    (1, 2, 'Rodolfo Tavares Heringer', '694.135.827-00', '4.192.638', 1, 'SC', 1, 0, 30, 210000, '2011-03-14'),
    (1, 3, 'Lívia Amaral Quintela', '827.546.193-64', '5.306.974', 2, 'SC', 1, 0, 20, 140000, '2018-08-01'),
    (2, 1, 'Anselmo Vieira Kuster', '416.839.275-91', '6.218.453-0', 1, 'PR', 2, 1, 60, 900000, '2005-09-01'),
    (2, 2, 'Dalva Moreira Kuster', '273.958.461-09', '7.054.819-3', 1, 'PR', 1, 0, 40, 600000, '2005-09-01'),
    (3, 1, 'Caetano Prado Valadares', '905.317.482-60', '38.517.264-1', 1, 'SP', 2, 1, 70, 35000, '2019-05-20'),
    (3, 2, 'Irene Sampaio Goulart', '149.682.753-82', '41.963.870-5', 1, 'SP', 1, 0, 30, 15000, '2019-05-20');

insert into ATIVDIFERENC (CODIGOEMPRESA, CODIGOATIVDIF, DESCRATIVDIF) values
    (1, 1, 'Varejo'), (1, 2, 'Atacado'), (1, 3, 'Serviços'), (2, 1, 'Agricultura'), (2, 2, 'Pecuária');

insert into IMOVELRURALPESSOAFISICA (CODIGOIMOVEL, NOMEIMOVEL, PARTICIPACAO) values
    (1, 'Fazenda Campo das Araucárias', 100), (2, 'Sítio Água Mansa', 50);
