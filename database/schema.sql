-- The accounting database, for every engine. Each adapter puts its own type in place of these:
--   integer (64 bits), amount (2 decimals), rate (8 decimals), date, timestamp, text (ordered by bytes), blob
--
-- A table's key comes first. EMPRESA, ESTAB, CFGPLANOESPEC, PLANOESPEC and LCTOCTB are enough to print the trial balance, the
-- journal, the ledger and the balance sheet; all others may be empty.
--
-- Codes that several tables share:
--   NATUR...   1 debit, -1 credit
--   TIPOINSCR  1 CPF, 2 CNPJ, 3 CEI
--   OPERACAO   1 add, 2 subtract
--   TIPOSALDO  1 opening balance, 2 movement, 3 debits, 4 credits, 5 closing balance; in ratios also 6, the average of 1 and 5
-- Currency 0 is the company's own. No branch or account has code 0.

-- == Companies and people ========================================================================================================

create table EMPRESA (
    CODIGOEMPRESA integer not null,
    NOMEEMPRESA text not null, LOGOTIPOEMPRESA blob,
    primary key (CODIGOEMPRESA)
);

-- Branches. Branch 1 is the head office and must exist; the quota price is read on it. TIPOREGIST: 1 Junta Comercial, 2 Cartório,
-- 3 OAB. A branch without DATAENCERATIV is open.
create table ESTAB (
    CODIGOEMPRESA integer not null, CODIGOESTAB integer not null,
    NOMEESTAB text, APELIDOESTAB text, TIPOINSCR integer not null default 2, INSCRFEDERAL text, INSCRESTAD text,
    NUMEROREGIST text, TIPOREGIST integer not null default 1, SIGLAESTADO text, CODIGOMUNIC integer, CODIGOTIPOLOGRAD integer,
    ENDERECOESTAB text, NUMENDERESTAB text, BAIRROENDERESTAB text, CEPENDERESTAB text, DATAINICIOATIV date, DATAENCERATIV date,
    VALORNOMINALCOTAS rate,
    primary key (CODIGOEMPRESA, CODIGOESTAB)
);

create view VESTABHISTORICOATUAL as
select CODIGOEMPRESA, CODIGOESTAB, TIPOINSCR, INSCRFEDERAL, INSCRESTAD from ESTAB;

-- The earliest date starts the branch's books; without a row there is no limit.
create table ESTABHISTORICO (
    CODIGOEMPRESA integer not null, CODIGOESTAB integer not null, DATAHISTORICO date not null,
    primary key (CODIGOEMPRESA, CODIGOESTAB, DATAHISTORICO)
);

-- TIPOINFCABECALHO: null or 1 the plain header; 2 or 3 adds the address in state AL. DESCRFOLHALIVRO is the plural word for a
-- sheet. USALINHAASSINATURA 1 draws signature lines with underscores.
create table CFGEMPRESAGEM (
    CODIGOEMPRESA integer not null,
    TIPOINFCABECALHO integer, DESCRFOLHALIVRO text, USALINHAASSINATURA integer,
    primary key (CODIGOEMPRESA)
);

-- CONSOLIDACONTACAIXA 1 folds cash lines. NUMERODCTO null or 1 lets the ledger show documents. CONTROLAFECHAM 2 closes per branch.
-- DATAOPCAOIFRS is null for a company that has not opted for IFRS.
create table CFGEMPRESACTB (
    CODIGOEMPRESA integer not null,
    CONSOLIDACONTACAIXA integer not null default 0, NUMERODCTO integer, CONTROLAFECHAM integer not null default 1,
    DATAINICIALEXERC date, DATAOPCAOIFRS date,
    primary key (CODIGOEMPRESA)
);

-- Fiscal years. One without DATAFINAL is open; SITUACAO 4 is restated.
create table STATUSEXERCSOCIALCTB (
    CODIGOEMPRESA integer not null, DATAINICIAL date not null,
    DATAFINAL date, SITUACAO integer,
    primary key (CODIGOEMPRESA, DATAINICIAL)
);

-- Tax regimes: the latest row up to a date holds.
create table OPCAOREGIME (
    CODIGOEMPRESA integer not null, DATAINICIAL date not null,
    CODIGOREGIME integer not null,
    primary key (CODIGOEMPRESA, DATAINICIAL)
);

-- TIPOLIVRO: 12 ledger, 13 journal. FRENTEVERSO 1 prints front and back.
create table CONTROLELIVRO (
    CODIGOEMPRESA integer not null, CODIGOESTAB integer not null, TIPOLIVRO integer not null,
    FRENTEVERSO integer not null default 0,
    primary key (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO)
);

-- Partners. TIPOSOCIO 2 is an administrator, RESPLEGAL 1 the legal representative. PERCENTCOTAS runs from 0 to 100, and QUANTCOTAS
-- is money, not a count.
create table SOCIO (
    CODIGOEMPRESA integer not null, CODIGOSOCIO integer not null,
    NOMESOCIO text, TIPOINSCR integer not null default 1, INSCRFEDERAL text, NUMERORG text, CODIGOORGAOEMISSORRG integer,
    SIGLAESTADORG text, TIPOSOCIO integer not null default 1, RESPLEGAL integer not null default 0,
    PERCENTCOTAS rate not null default 0, QUANTCOTAS amount not null default 0,
    DATAINICIOSOCIO date not null default '0001-01-01', DATAFIMSOCIO date,
    primary key (CODIGOEMPRESA, CODIGOSOCIO)
);

-- Accountants. NUMEROREG is the CRC.
create table CONTADOR (
    CODIGOCONT integer not null,
    NOMECONT text, NUMEROREG text, INSCRFEDERAL text, SIGLAESTADO text, CODIGOMUNIC integer, CODIGOTIPOLOGRAD integer,
    ENDERECOCONT text, NUMENDERCONT text, COMPLENDERCONT text, BAIRROENDERCONT text, CEPENDERCONT text,
    primary key (CODIGOCONT)
);

-- It must have no company or branch column: statements that join it name those unqualified.
create table USUARIO (
    CODIGOUSUARIO integer not null,
    NOMEUSUARIO text,
    primary key (CODIGOUSUARIO)
);

create table MUNICIPIO (
    SIGLAESTADO text not null, CODIGOMUNIC integer not null,
    NOMEMUNIC text,
    primary key (SIGLAESTADO, CODIGOMUNIC)
);

create table TIPOLOGRADOURO (
    CODIGOTIPOLOGRAD integer not null,
    DESCRTIPOLOGRAD text,
    primary key (CODIGOTIPOLOGRAD)
);

create table ORGAOEMISSOR (
    CODIGOORGAOEMISSOR integer not null,
    SIGLAORGAOEMISSOR text,
    primary key (CODIGOORGAOEMISSOR)
);

-- == Charts and cost centres =====================================================================================================
-- A classification is dotted, with levels of fixed width, so byte order is tree order. Each group in use has a title classified by
-- its bare digit. Analytic accounts may share a classification with each other and with their title. Entries and budgets name
-- analytic accounts only; in configuration a title covers all beneath it.

-- A company's chart. TIPOCONTA: 1 title, 2 analytic. CTRLSALDO: 1 daily, 2 monthly, 3 none. EMITIRBALANCO: 1 enters the balance
-- sheet, 0 does not, 10 does in most reports, and 9 is also left out of the trial balances.
create table PLANOESPEC (
    CODIGOEMPRESA integer not null, CONTACTB integer not null,
    CLASSIFCONTA text not null, DESCRCONTA text not null, TIPOCONTA integer not null, NATURSALDO integer not null,
    CTRLSALDO integer not null default 3, EMITIRBALANCO integer not null default 1,
    primary key (CODIGOEMPRESA, CONTACTB)
);

-- Account names in other languages.
create table PLANOESPECIDIOMA (
    CODIGOEMPRESA integer not null, CONTACTB integer not null, CODIGOIDIOMA integer not null,
    DESCRCONTA text,
    primary key (CODIGOEMPRESA, CONTACTB, CODIGOIDIOMA)
);

-- Type (1 asset, 2 liability, 3 result) and nature of the nine groups; an unused group is null, never 0. The last seven columns
-- pick the layout of each kind of statement.
create table CFGPLANOESPEC (
    CODIGOEMPRESA integer not null,
    TIPOGRUPO1 integer, TIPOGRUPO2 integer, TIPOGRUPO3 integer, TIPOGRUPO4 integer, TIPOGRUPO5 integer, TIPOGRUPO6 integer,
    TIPOGRUPO7 integer, TIPOGRUPO8 integer, TIPOGRUPO9 integer,
    NATURGRUPO1 integer, NATURGRUPO2 integer, NATURGRUPO3 integer, NATURGRUPO4 integer, NATURGRUPO5 integer, NATURGRUPO6 integer,
    NATURGRUPO7 integer, NATURGRUPO8 integer, NATURGRUPO9 integer,
    CODIGOGRUPESSOA integer, CODIGODRE integer, CODIGODOAR integer, CODIGODVA integer, CODIGODFCD integer, CODIGODFCI integer,
    CODIGODLPA integer, CODIGODRA integer,
    primary key (CODIGOEMPRESA)
);

-- Accounts with a role. TIPOCONTA: 1 profit and 2 loss of a simulated closing, 3 cash (with the narratives of folded lines), 4
-- retained profit, 5 retained loss, 6 operating expenses, 7 equity title.
create table DEFPLANOESPEC (
    CODIGOEMPRESA integer not null, TIPOCONTA integer not null, CONTACTB integer not null,
    CODIGOHISTCTBDEB integer, CODIGOHISTCTBCRED integer,
    primary key (CODIGOEMPRESA, TIPOCONTA, CONTACTB)
);

-- Standard charts, which are only listed.
create table PLANOPADRAO (
    CODIGOPADRAO integer not null, CONTACTB integer not null,
    CLASSIFCONTA text not null, DESCRCONTA text not null, TIPOCONTA integer not null, NATURSALDO integer not null,
    CTRLSALDO integer not null default 3, EMITIRBALANCO integer not null default 1,
    primary key (CODIGOPADRAO, CONTACTB)
);

create table CFGPLANOPADRAO (
    CODIGOPADRAO integer not null,
    DESCRPLANO text, CODIGODRE integer, CODIGODOAR integer, CODIGODVA integer, CODIGODFCD integer, CODIGODFCI integer,
    CODIGODLPA integer, CODIGODRA integer,
    primary key (CODIGOPADRAO)
);

-- Accounts of a standard chart that a company has deactivated.
create table PLESPCONTADESATIV (
    CODIGOEMPRESA integer not null, CODIGOPADRAO integer not null, CONTACTB integer not null,
    primary key (CODIGOEMPRESA, CODIGOPADRAO, CONTACTB)
);

-- TIPOCENTROCUSTO: 1 synthetic, 2 analytic. The first level of the classification is a digit from 1 to 9.
create table CENTROCUSTO (
    CODIGOEMPRESA integer not null, CODIGOCENTROCUSTO integer not null,
    CLASSIFCENTROCUSTO text not null, DESCRCENTROCUSTO text not null, TIPOCENTROCUSTO integer not null,
    primary key (CODIGOEMPRESA, CODIGOCENTROCUSTO)
);

create table CFGCENTROCUSTO (
    CODIGOEMPRESA integer not null,
    NATURGRUPO1 integer, NATURGRUPO2 integer, NATURGRUPO3 integer, NATURGRUPO4 integer, NATURGRUPO5 integer, NATURGRUPO6 integer,
    NATURGRUPO7 integer, NATURGRUPO8 integer, NATURGRUPO9 integer,
    primary key (CODIGOEMPRESA)
);

-- Accounts that take cost centres.
create table PLESPECCENCUS (
    CODIGOEMPRESA integer not null, CONTACTB integer not null,
    primary key (CODIGOEMPRESA, CONTACTB)
);

-- Allocation tables, which are only listed.
create table RATEIOCTB (
    CODIGOEMPRESA integer not null, CONTACTB integer not null, CODIGOCENTROCUSTO integer not null,
    PERCRATEIO rate not null,
    primary key (CODIGOEMPRESA, CONTACTB, CODIGOCENTROCUSTO)
);

-- == Entries and balances ========================================================================================================

-- Entries. An absent side is null, never 0. Amounts are positive, and VALORLCTOMOEDA is in the functional currency. A side whose
-- LCTOCONCIL is '0' is not reconciled. Closing entries in the own currency have origin ZZ.
create table LCTOCTB (
    CODIGOEMPRESA integer not null, CHAVELCTOCTB integer not null,
    CODIGOESTAB integer not null, DATALCTOCTB date not null, CONTACTBDEB integer, CONTACTBCRED integer,
    VALORLCTOCTB amount not null, VALORLCTOMOEDA amount not null default 0, CODIGOHISTCTB integer, COMPLHIST text,
    NUMERODCTO text, CODIGOORIGLCTOCTB text not null default 'LN', CODIGOUSUARIO integer, CODIGOLOTECTB integer,
    DATAHORALCTOCTB timestamp, LCTOCONCILDEB text not null default '0', LCTOCONCILCRED text not null default '0',
    CODIGOATIVDIF integer,
    primary key (CODIGOEMPRESA, CHAVELCTOCTB)
);
create index LCTOCTB_DATA on LCTOCTB (CODIGOEMPRESA, DATALCTOCTB);
-- These two hold all that a balance needs, by account, branch and day, so summing neither sorts nor visits the table. SQLite's are
-- wider (sqlite.sql).
create index LCTOCTB_DEBITO on LCTOCTB
    (CODIGOEMPRESA, CONTACTBDEB, CODIGOESTAB, DATALCTOCTB, CODIGOORIGLCTOCTB, VALORLCTOCTB, VALORLCTOMOEDA);
create index LCTOCTB_CREDITO on LCTOCTB
    (CODIGOEMPRESA, CONTACTBCRED, CODIGOESTAB, DATALCTOCTB, CODIGOORIGLCTOCTB, VALORLCTOCTB, VALORLCTOMOEDA);

-- Closing entries in the functional currency, read only in that currency.
create table ZERAMENTOCTBMOEDA (
    CODIGOEMPRESA integer not null, CHAVEZERAMENTO integer not null,
    CODIGOESTAB integer not null, DATAZERAMENTO date not null, CONTACTBDEB integer, CONTACTBCRED integer,
    VALORZERAMENTO amount not null, CODIGOHISTCTB integer, COMPLHIST text, CODIGOORIGLCTOCTB text not null default 'ZZ',
    primary key (CODIGOEMPRESA, CHAVEZERAMENTO)
);

-- A cost centre's positive share of one side of an entry, whose account and date it repeats.
create table LCTOGER (
    CODIGOEMPRESA integer not null, CHAVELCTOCTB integer not null, NATURLCTOCTB integer not null,
    CODIGOCENTROCUSTO integer not null,
    CONTACTB integer not null, DATALCTOCTB date not null, VALORLCTOGER amount not null,
    VALORLCTOGERMOEDA amount not null default 0,
    primary key (CODIGOEMPRESA, CHAVELCTOCTB, NATURLCTOCTB, CODIGOCENTROCUSTO)
);
create index LCTOGER_DATA on LCTOGER (CODIGOEMPRESA, DATALCTOCTB);
-- Finds the centres in use without reading every share.
create index LCTOGER_CENTRO on LCTOGER (CODIGOEMPRESA, CODIGOCENTROCUSTO);

-- The initial load, dated before the first entry. Balances count it as a movement of that day, of origin LN.
create table IMPLSALDOCTB (
    CODIGOEMPRESA integer not null, CODIGOESTAB integer not null, CONTACTB integer not null, CODIGOMOEDA integer not null,
    DATASALDO date not null, VALORSALDO amount not null, NATUREZASALDO integer not null,
    primary key (CODIGOEMPRESA, CODIGOESTAB, CONTACTB, CODIGOMOEDA)
);

-- The same for cost centres.
create table IMPLSALDOGER (
    CODIGOEMPRESA integer not null, CODIGOESTAB integer not null, CONTACTB integer not null, CODIGOCENTROCUSTO integer not null,
    CODIGOMOEDA integer not null,
    DATASALDO date not null, VALORSALDOGER amount not null, NATURSALDOGER integer not null,
    primary key (CODIGOEMPRESA, CODIGOESTAB, CONTACTB, CODIGOCENTROCUSTO, CODIGOMOEDA)
);

-- Movements, not balances: each side of each entry, and the initial load. All count as LN, whatever their origin, so that the cash
-- books open with the ledger's balance.
create view SALDOCTB as
select CODIGOEMPRESA, CODIGOESTAB, CONTACTBDEB as CONTACTB, DATALCTOCTB as DATASALDO, 'LN' as TIPOLANCAMENTO,
       VALORLCTOCTB as VALORDEB, 0.0 as VALORCRED
from LCTOCTB where CONTACTBDEB is not null
union all
select CODIGOEMPRESA, CODIGOESTAB, CONTACTBCRED, DATALCTOCTB, 'LN', 0.0, VALORLCTOCTB
from LCTOCTB where CONTACTBCRED is not null
union all
select CODIGOEMPRESA, CODIGOESTAB, CONTACTB, DATASALDO, 'LN',
       case NATUREZASALDO when 1 then VALORSALDO else 0.0 end, case NATUREZASALDO when 1 then 0.0 else VALORSALDO end
from IMPLSALDOCTB where CODIGOMOEDA = 0;

-- Origins with letters are standard, those with digits the user's own.
create table ORIGEMLCTOCTB (
    CODIGOORIGLCTOCTB text not null,
    DESCRORIGLCTOCTB text,
    primary key (CODIGOORIGLCTOCTB)
);
insert into ORIGEMLCTOCTB (CODIGOORIGLCTOCTB, DESCRORIGLCTOCTB) values
    ('LN', 'Lançamento Normal'),
    ('AA', 'Ajuste de Exercícios Anteriores'),
    ('AI', 'Ajuste IFRS'),
    ('ZZ', 'Zeramento');

-- Standard narratives.
create table HISTORICOCTB (
    CODIGOHISTCTB integer not null,
    DESCRHISTCTB text, CODIGOGRUPOHISTCTB integer,
    primary key (CODIGOHISTCTB)
);

create table GRUPOHISTCTB (
    CODIGOGRUPOHISTCTB integer not null,
    DESCRGRUPOHISTCTB text,
    primary key (CODIGOGRUPOHISTCTB)
);

create table PLESPGRUPOHISTCTB (
    CODIGOEMPRESA integer not null, CONTACTB integer not null, CODIGOGRUPOHISTCTB integer not null,
    primary key (CODIGOEMPRESA, CONTACTB, CODIGOGRUPOHISTCTB)
);

-- Batches of entries.
create table LOTECTB (
    CODIGOEMPRESA integer not null, CODIGOLOTECTB integer not null,
    DESCRLOTECTB text, DATALOTECTB date,
    primary key (CODIGOEMPRESA, CODIGOLOTECTB)
);

create table ABREVIACAOCTB (
    ABREVIACAO text not null,
    DESCRICAO text,
    primary key (ABREVIACAO)
);

-- Activities whose results are stated apart.
create table ATIVDIFERENC (
    CODIGOEMPRESA integer not null, CODIGOATIVDIF integer not null,
    DESCRATIVDIF text, DATAINICIAL date not null default '0001-01-01', DATAFINAL date not null default '9999-12-31',
    primary key (CODIGOEMPRESA, CODIGOATIVDIF)
);

-- Bank statement lines. The amount is positive, SEQ orders a day, and CONCILLCTOCTB 1 is reconciled.
create table CONCBANCLCTO (
    CODIGOEMPRESA integer not null, SEQ integer not null,
    CODIGOESTAB integer not null, CONTACTB integer not null, DATALCTOBANC date not null, NUMERODCTO text, DESCRBANCO text,
    NATURLCTO integer not null, VALORLCTO amount not null, CONCILLCTOCTB integer not null default 0,
    primary key (CODIGOEMPRESA, SEQ)
);
-- The bank statement reads each account's lines in this order, as they print, and sums those before its period.
create index CONCBANCLCTO_CONTA on CONCBANCLCTO (CODIGOEMPRESA, CODIGOESTAB, CONTACTB, DATALCTOBANC, SEQ);

-- The rural property of an entry.
create table LCTOCTBQ100 (
    CODIGOEMPRESA integer not null, CHAVELCTOCTB integer not null,
    CODIGOIMOVEL integer,
    primary key (CODIGOEMPRESA, CHAVELCTOCTB)
);

create table IMOVELRURALPESSOAFISICA (
    CODIGOIMOVEL integer not null,
    NOMEIMOVEL text, PARTICIPACAO rate,
    primary key (CODIGOIMOVEL)
);

-- == Currencies and budgets ======================================================================================================

-- TIPOCOTACAO: 1 daily, 2 monthly (kept under the month's first day). Currency 0 needs no row.
create table MOEDA (
    CODIGOMOEDA integer not null,
    NOMEMOEDA text not null, TIPOCOTACAO integer not null default 1, SIMBOLOMOEDA text,
    primary key (CODIGOMOEDA)
);

-- Own currency per unit.
create table COTACAO (
    CODIGOMOEDA integer not null, DATACOTACAO date not null,
    VALORCOTACAO rate not null,
    primary key (CODIGOMOEDA, DATACOTACAO)
);

-- An option without DATAFINAL still holds.
create table OPCAOMOEDAFUNCIONAL (
    CODIGOEMPRESA integer not null, CODIGOESTAB integer not null, DATAINICIAL date not null,
    DATAFINAL date, CODIGOMOEDA integer not null,
    primary key (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL)
);

create table TIPOORCAMENTO (
    CODIGOEMPRESA integer not null, CODIGOTIPOORCAM integer not null,
    DESCRTIPOORCAM text,
    primary key (CODIGOEMPRESA, CODIGOTIPOORCAM)
);

-- The date is the month's first day; the amount is positive on the side of the group's nature.
create table ORCAMENTOCTB (
    CODIGOEMPRESA integer not null, CODIGOTIPOORCAM integer not null, CODIGOESTAB integer not null, CONTACTB integer not null,
    DATAORCAMENTO date not null,
    VALORORCADO amount not null,
    primary key (CODIGOEMPRESA, CODIGOTIPOORCAM, CODIGOESTAB, CONTACTB, DATAORCAMENTO)
);

-- The same for cost centres.
create table ORCAMENTOGER (
    CODIGOEMPRESA integer not null, CODIGOTIPOORCAM integer not null, CODIGOESTAB integer not null, CONTACTB integer not null,
    CODIGOCENTROCUSTO integer not null, DATAORCAMENTO date not null,
    VALORORCADO amount not null,
    primary key (CODIGOEMPRESA, CODIGOTIPOORCAM, CODIGOESTAB, CONTACTB, CODIGOCENTROCUSTO, DATAORCAMENTO)
);

-- == Statement layouts ===========================================================================================================
-- Layouts belong to no company; CFGPLANOESPEC picks one for each kind of statement.

-- The mask reads like 9.99.999.
create table CFGDRE (
    CODIGODRE integer not null,
    MASCCLASSIFDRE text,
    primary key (CODIGODRE)
);

-- The lines of a layout.
--   TIPOCONTADRE       1 the sum of its accounts and sub-lines, 2 calculated from DREDETALHE, 3 given by FORMULACONTADRE
--   TIPOSALDOCONTACTB  the TIPOSALDO that its accounts contribute
--   CALCULARCONTADRE   1 enters its parent's sum, 0 does not
--   IMPRIMIRCONTADRE   1 always, 2 when not 0, 3 when > 0, 4 when >= 0, 5 when < 0, 6 when <= 0, 7 title only
--   IMPCONTADREREGIME  null or 0 prints for every company, another value only under that CODIGOREGIME
create table DRE (
    CODIGODRE integer not null, CONTADRE integer not null,
    CLASSIFCONTADRE text not null, DESCRCONTADRE text not null, NATUREZACONTADRE integer not null,
    TIPOCONTADRE integer not null default 1, FORMULACONTADRE text, TIPOSALDOCONTACTB integer not null default 2,
    CALCULARCONTADRE integer not null default 1, IMPRIMIRCONTADRE integer not null default 1, IMPCONTADREREGIME integer,
    primary key (CODIGODRE, CONTADRE),
    unique (CODIGODRE, CLASSIFCONTADRE)
);

-- The components of a calculated line: CONTADRECALC is another line of the layout.
create table DREDETALHE (
    CODIGODRE integer not null, CONTADRE integer not null, CONTADRECALC integer not null,
    OPERACAO integer not null default 1,
    primary key (CODIGODRE, CONTADRE, CONTADRECALC)
);

-- The accounts of a line.
create table CONTADREPLESP (
    CODIGOEMPRESA integer not null, CODIGODRE integer not null, CONTADRE integer not null, CONTACTB integer not null,
    primary key (CODIGOEMPRESA, CODIGODRE, CONTADRE, CONTACTB)
);

create table CONTADREPLPAD (
    CODIGOPADRAO integer not null, CODIGODRE integer not null, CONTADRE integer not null, CONTACTB integer not null,
    primary key (CODIGOPADRAO, CODIGODRE, CONTADRE, CONTACTB)
);

-- The statement of changes in equity, in SEQ order. TIPOITEM 1 is a column: an equity account under the caption
-- DESCRICAOTIPOCONTA. 2 is a row: the entries with that narrative.
create table CFGDMPL (
    CODIGOEMPRESA integer not null, TIPOITEM integer not null, SEQ integer not null,
    DESCRICAOITEM text not null, DESCRICAOTIPOCONTA text, CONTACTB integer, CODIGOHISTCTB integer,
    primary key (CODIGOEMPRESA, TIPOITEM, SEQ)
);

-- == Revenues, ratios and audit rules ============================================================================================
-- ORIGEMDADO is 0, 1 or 2; revenues and ratios with 0 are listed but not computed.

create table GRURECEITA (
    CODIGOGRURECEITA integer not null,
    DESCRGRURECEITA text,
    primary key (CODIGOGRURECEITA)
);

create table PLESPRECEITA (
    CODIGOEMPRESA integer not null, CODIGORECEITA integer not null,
    DESCRRECEITA text, CODIGOGRURECEITA integer, ORIGEMDADO integer not null default 1,
    primary key (CODIGOEMPRESA, CODIGORECEITA)
);

create table PLESPRECEITASEQ (
    CODIGOEMPRESA integer not null, CODIGORECEITA integer not null, SEQ integer not null,
    CONTACTB integer not null, TIPOSALDO integer not null, OPERACAO integer not null default 1,
    primary key (CODIGOEMPRESA, CODIGORECEITA, SEQ)
);

-- Ratios. TIPORESULTADO: 1 amount, 2 percentage. "[INDICE]" in the observation stands for the result.
create table PLESPINDICE (
    CODIGOEMPRESA integer not null, CODIGOINDICE integer not null,
    DESCRINDICE text, TIPORESULTADO integer not null default 1, NUMERODECIMAL integer not null default 2, OBSERVACAO text,
    ORIGEMDADO integer not null default 1,
    primary key (CODIGOEMPRESA, CODIGOINDICE)
);

-- TIPOINDICE: 2 numerator, 1 denominator.
create table PLESPINDICESEQ (
    CODIGOEMPRESA integer not null, CODIGOINDICE integer not null, TIPOINDICE integer not null, SEQ integer not null,
    CONTACTB integer not null, TIPOSALDO integer not null, OPERACAO integer not null default 1,
    primary key (CODIGOEMPRESA, CODIGOINDICE, TIPOINDICE, SEQ)
);

create table GRUAUDITORIA (
    CODIGOGRUAUDITORIA integer not null,
    DESCRGRUAUDITORIA text,
    primary key (CODIGOGRUAUDITORIA)
);

create table PLESPREGRAAUDCTB (
    CODIGOEMPRESA integer not null, CODIGOREGRAAUDCTB integer not null,
    DESCRREGRAAUDCTB text, CODIGOGRUAUDITORIA integer, ORIGEMDADO integer not null default 1,
    primary key (CODIGOEMPRESA, CODIGOREGRAAUDCTB)
);

-- TIPOREGRAAUDCTB: 1 origin, 2 confrontation.
create table PLESPREGRAAUDCTBSEQ (
    CODIGOEMPRESA integer not null, CODIGOREGRAAUDCTB integer not null, TIPOREGRAAUDCTB integer not null, SEQ integer not null,
    CONTACTB integer not null, TIPOSALDO integer not null, OPERACAO integer not null default 1,
    primary key (CODIGOEMPRESA, CODIGOREGRAAUDCTB, TIPOREGRAAUDCTB, SEQ)
);

-- == Explanatory notes ===========================================================================================================
-- The bodies of notes and declarations are rich or plain text of any length.

-- General notes: title, body and situation (1 active).
create table NOTAEXPLICA (
    CODIGOEMPRESA integer not null, CODIGONOTAEXPLICA integer not null,
    DESCRNOTAEXPLICA text, DETALHNOTAEXPLICA text, SITUACNOTAEXPLICA integer not null default 1,
    primary key (CODIGOEMPRESA, CODIGONOTAEXPLICA)
);

-- Notes of one date.
create table NOTAEXPLICAPERIODO (
    CODIGOEMPRESA integer not null, DATANOTAEXPLICA date not null, SEQNOTAEXPLICA integer not null,
    DESCRNOTAEXPLICA text, DETALHNOTAEXPLICA text,
    primary key (CODIGOEMPRESA, DATANOTAEXPLICA, SEQNOTAEXPLICA)
);

create table NOTAEXPLICAINDICE (
    CODIGOEMPRESA integer not null, SEQUENCIA integer not null,
    DESCRICAO text,
    primary key (CODIGOEMPRESA, SEQUENCIA)
);

-- SEQINDICE is the printed number. It stands for a general note or, when that is null, for a dated one.
create table NOTAEXPLICAINDICEDET (
    CODIGOEMPRESA integer not null, SEQUENCIA integer not null, SEQINDICE integer not null,
    CODIGONOTAEXPLGERAL integer, DATANOTAEXPLICA date, CODIGONOTAEXPLPERIODO integer, ATIVO text not null default '1',
    primary key (CODIGOEMPRESA, SEQUENCIA, SEQINDICE)
);

-- The note numbers shown beside an account.
create table RELACNOTAEXPLINDICEPLESPEC (
    CODIGOEMPRESA integer not null, SEQUENCIA integer not null, CONTACTB integer not null, SEQINDICE integer not null,
    primary key (CODIGOEMPRESA, SEQUENCIA, CONTACTB, SEQINDICE)
);

create table DECLARACAONBCTG1002 (
    CODIGOEMPRESA integer not null, DATADECLARACAO date not null, SEQDECLARACAO integer not null,
    DETALHEDECLARACAO text,
    primary key (CODIGOEMPRESA, DATADECLARACAO, SEQDECLARACAO)
);

-- The accounts of a table inside a note.
create table PLANILHACTB (
    CODIGOEMPRESA integer not null, CODIGOPLANILHA integer not null, SEQPLANILHA integer not null, CONTACTB integer not null,
    primary key (CODIGOEMPRESA, CODIGOPLANILHA, SEQPLANILHA, CONTACTB)
);

-- == Customers and suppliers =====================================================================================================

create table PESSOA (
    CODIGOPESSOA integer not null,
    NOMEPESSOA text, INSCRFEDERAL text,
    primary key (CODIGOPESSOA)
);

-- The ranges of account codes that a group keeps for customers and for suppliers. No group has code 0.
create table GRUPESSOA (
    CODIGOGRUPESSOA integer not null,
    DESCRGRUPESSOA text, INTCONTACLIINI integer, INTCONTACLIFIM integer, INTCONTAFORINI integer, INTCONTAFORFIM integer,
    primary key (CODIGOGRUPESSOA)
);

create table GRUPESSOACONTACTB (
    CODIGOGRUPESSOA integer not null, CODIGOPESSOA integer not null,
    CONTACTBCLI integer, CONTACTBFOR integer,
    primary key (CODIGOGRUPESSOA, CODIGOPESSOA)
);

-- Incoming fiscal entries.
create table LCTOFISENT (
    CODIGOEMPRESA integer not null, CHAVELCTOFIS integer not null,
    CODIGOPESSOA integer, DATALCTOFIS date,
    primary key (CODIGOEMPRESA, CHAVELCTOFIS)
);
create index LCTOFISENT_PESSOA on LCTOFISENT (CODIGOEMPRESA, CODIGOPESSOA, DATALCTOFIS);

-- Outgoing fiscal entries.
create table LCTOFISSAI (
    CODIGOEMPRESA integer not null, CHAVELCTOFIS integer not null,
    CODIGOPESSOA integer, DATALCTOFIS date,
    primary key (CODIGOEMPRESA, CHAVELCTOFIS)
);
create index LCTOFISSAI_PESSOA on LCTOFISSAI (CODIGOEMPRESA, CODIGOPESSOA, DATALCTOFIS);

-- == What a standard chart brings along ==========================================================================================
-- Each PLPAD table is to a standard chart what the PLESP table of that name is to a company.

create table PLPADGRUPOHISTCTB (
    CODIGOPADRAO integer not null, CONTACTB integer not null, CODIGOGRUPOHISTCTB integer not null,
    primary key (CODIGOPADRAO, CONTACTB, CODIGOGRUPOHISTCTB)
);

create table PLPADRECEITA (
    CODIGOPADRAO integer not null, CODIGORECEITA integer not null,
    DESCRRECEITA text, CODIGOGRURECEITA integer,
    primary key (CODIGOPADRAO, CODIGORECEITA)
);

create table PLPADRECEITASEQ (
    CODIGOPADRAO integer not null, CODIGORECEITA integer not null, SEQ integer not null,
    CONTACTB integer not null, TIPOSALDO integer not null, OPERACAO integer not null default 1,
    primary key (CODIGOPADRAO, CODIGORECEITA, SEQ)
);

create table PLPADINDICE (
    CODIGOPADRAO integer not null, CODIGOINDICE integer not null,
    DESCRINDICE text, TIPORESULTADO integer not null default 1, NUMERODECIMAL integer not null default 2, OBSERVACAO text,
    primary key (CODIGOPADRAO, CODIGOINDICE)
);

create table PLPADINDICESEQ (
    CODIGOPADRAO integer not null, CODIGOINDICE integer not null, TIPOINDICE integer not null, SEQ integer not null,
    CONTACTB integer not null, TIPOSALDO integer not null, OPERACAO integer not null default 1,
    primary key (CODIGOPADRAO, CODIGOINDICE, TIPOINDICE, SEQ)
);

create table PLPADREGRAAUDCTB (
    CODIGOPADRAO integer not null, CODIGOREGRAAUDCTB integer not null,
    DESCRREGRAAUDCTB text, CODIGOGRUAUDITORIA integer,
    primary key (CODIGOPADRAO, CODIGOREGRAAUDCTB)
);

create table PLPADREGRAAUDCTBSEQ (
    CODIGOPADRAO integer not null, CODIGOREGRAAUDCTB integer not null, TIPOREGRAAUDCTB integer not null, SEQ integer not null,
    CONTACTB integer not null, TIPOSALDO integer not null, OPERACAO integer not null default 1,
    primary key (CODIGOPADRAO, CODIGOREGRAAUDCTB, TIPOREGRAAUDCTB, SEQ)
);
