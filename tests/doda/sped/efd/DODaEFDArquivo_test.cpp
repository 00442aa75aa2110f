// A whole month of the SPED Fiscal file with every block filled, compared byte for byte with a
// file written by hand from the layouts, and read back by a small checker of its own counts.
#include "doda/sped/efd/DODaSPEDFiscal.h"
#include "support/format_guard.h"
#include "support/golden.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

using namespace doda;
using platform::Currency;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Fills every block for January 2024, layout 1.19, a Federal District industrial taxpayer.
void PreencheJaneiro2024(TDODaSPEDFiscal& sped)
{
    sped.SetDT_INI(QDate(2024, 1, 1));
    sped.SetDT_FIN(QDate(2024, 1, 31));
    const QString chaveC100 = QStringLiteral("53240111222333000181550010000001231000001230");

    TBloco_0& b0 = *sped.Bloco_0();
    TRegistro0000& r0 = *b0.Registro0000();
    r0.COD_VER = TDODaVersaoLeiauteSPEDFiscal::vlVersao119;
    r0.NOME = QStringLiteral("EMPRESA TESTE LTDA");
    r0.CNPJ = QStringLiteral("11222333000181");
    r0.UF = QStringLiteral("DF");
    r0.IE = QStringLiteral("0733945000140");
    r0.COD_MUN = 5300108;
    r0.IND_ATIV = TDODaIndicadorAtividade::atIndustrial;
    b0.Registro0002()->CLAS_ESTAB_IND = QStringLiteral("00");
    TRegistro0001& r0001 = *b0.Registro0001();
    r0001.IND_MOV = TDODaIndicadorMovimento::imComDados;
    TRegistro0005& r0005 = *r0001.Registro0005();
    r0005.FANTASIA = QStringLiteral("TESTE");
    r0005.CEP = QStringLiteral("70000000");
    r0005.END = QStringLiteral("RUA A");
    r0005.NUM = QStringLiteral("1");
    r0005.BAIRRO = QStringLiteral("CENTRO");
    TRegistro0100& r0100 = *r0001.Registro0100();
    r0100.NOME = QStringLiteral("CONTADOR");
    r0100.CRC = QStringLiteral("DF123");
    r0100.CEP = QStringLiteral("70000000");
    r0100.END = QStringLiteral("RUA B");
    r0100.NUM = QStringLiteral("2");
    r0100.BAIRRO = QStringLiteral("CENTRO");
    r0100.COD_MUN = 5300108;
    TRegistro0150& r0150 = *r0001.Registro0150()->New();
    r0150.COD_PART = QStringLiteral("F1");
    r0150.NOME = QStringLiteral("FORNECEDOR");
    r0150.COD_PAIS = QStringLiteral("1058");
    r0150.CNPJ = QStringLiteral("11222333000181");
    r0150.COD_MUN = 3550308;
    r0150.END = QStringLiteral("RUA C");
    r0150.NUM = QStringLiteral("3");
    r0150.BAIRRO = QStringLiteral("BAIRRO");
    TRegistro0175& r0175 = *r0150.Registro0175()->New();
    r0175.DT_ALT = QDate(2024, 1, 15);
    r0175.NR_CAMPO = QStringLiteral("3");
    r0175.CONT_ANT = QStringLiteral("FORNECEDOR ANTIGO");
    TRegistro0190& r0190 = *b0.Registro0190New();
    r0190.UNID = QStringLiteral("UN");
    r0190.DESCR = QStringLiteral("UNIDADE");
    TRegistro0200& r0200 = *b0.Registro0200New();
    r0200.COD_ITEM = QStringLiteral("P1");
    r0200.DESCR_ITEM = QStringLiteral("PRODUTO UM");
    r0200.UNID_INV = QStringLiteral("UN");
    r0200.COD_NCM = QStringLiteral("12345678");
    r0200.COD_GEN = QStringLiteral("5");
    r0200.ALIQ_ICMS = 18.0;
    r0200.CEST = QStringLiteral("1234567");
    TRegistro0220& r0220 = *r0200.Registro0220()->New();
    r0220.UNID_CONV = QStringLiteral("CX");
    r0220.FAT_CONV = 12;
    TRegistro0500& r0500 = *r0001.Registro0500()->New();
    r0500.DT_ALT = QDate(2024, 1, 1);
    r0500.COD_NAT_CC = QStringLiteral("1");
    r0500.IND_CTA = QStringLiteral("A");
    r0500.NIVEL = QStringLiteral("5");
    r0500.COD_CTA = QStringLiteral("1.1.01");
    r0500.NOME_CTA = QStringLiteral("ESTOQUE");

    TRegistroB001& b001 = *sped.Bloco_B()->RegistroB001();
    b001.IND_MOV = TDODaIndicadorMovimento::imComDados;
    TRegistroB020& b020 = *b001.RegistroB020()->New();
    b020.IND_OPER = TDODaIndicadorOperacao::tpSaidaPrestacao;
    b020.COD_PART = QStringLiteral("F1");
    b020.COD_MOD = QStringLiteral("03");
    b020.SER = QStringLiteral("1");
    b020.NUM_DOC = QStringLiteral("10");
    b020.DT_DOC = QDate(2024, 1, 10);
    b020.COD_MUN_SERV = QStringLiteral("5300108");
    b020.VL_CONT = 100;
    b020.VL_BC_ISS = 100;
    b020.VL_ISS = 5;
    TRegistroB025& b025 = *b020.RegistroB025()->New();
    b025.VL_CONT_P = 100;
    b025.VL_BC_ISS_P = 100;
    b025.ALIQ_ISS = 5;
    b025.VL_ISS_P = 5;
    b025.COD_SERV = QStringLiteral("0107");

    TRegistroC001& c001 = *sped.Bloco_C()->RegistroC001();
    c001.IND_MOV = TDODaIndicadorMovimento::imComDados;
    TRegistroC100& c100 = *c001.RegistroC100()->New();
    c100.IND_EMIT = TDODaIndEmit::edTerceiros;
    c100.COD_PART = QStringLiteral("F1");
    c100.COD_MOD = QStringLiteral("55");
    c100.SER = QStringLiteral("1");
    c100.NUM_DOC = QStringLiteral("123");
    c100.CHV_NFE = chaveC100;
    c100.DT_DOC = QDate(2024, 1, 5);
    c100.DT_E_S = QDate(2024, 1, 6);
    c100.VL_DOC = 100;
    c100.IND_PGTO = TDODaIndPgto::tpPrazo;
    c100.VL_MERC = 100;
    c100.IND_FRT = TDODaIndFrt::tfPorContaDestinatario;
    c100.VL_BC_ICMS = 100;
    c100.VL_ICMS = 18;
    TRegistroC170& c170 = *c100.RegistroC170()->New();
    c170.NUM_ITEM = QStringLiteral("1");
    c170.COD_ITEM = QStringLiteral("P1");
    c170.QTD = 10;
    c170.UNID = QStringLiteral("UN");
    c170.VL_ITEM = 100;
    c170.CST_ICMS = QStringLiteral("000");
    c170.CFOP = QStringLiteral("1102");
    c170.VL_BC_ICMS = 100;
    c170.ALIQ_ICMS = 18;
    c170.VL_ICMS = 18;
    c170.CST_PIS = QStringLiteral("50");
    c170.VL_BC_PIS = 100;
    c170.ALIQ_PIS = Currency::FromRaw(16500);
    c170.VL_PIS = Currency::FromRaw(16500);
    c170.CST_COFINS = QStringLiteral("50");
    c170.VL_BC_COFINS = 100;
    c170.ALIQ_COFINS = Currency::FromRaw(76000);
    c170.VL_COFINS = Currency::FromRaw(76000);
    c170.COD_CTA = QStringLiteral("1.1.01");
    TRegistroC190& c190 = *c100.RegistroC190()->New();
    c190.CST_ICMS = QStringLiteral("000");
    c190.CFOP = QStringLiteral("1102");
    c190.ALIQ_ICMS = 18;
    c190.VL_OPR = 100;
    c190.VL_BC_ICMS = 100;
    c190.VL_ICMS = 18;

    // Fiscal printer: one reduction Z with its partial total, item, coupon and summary.
    TRegistroC400& c400 = *c001.RegistroC400()->New();
    c400.COD_MOD = QStringLiteral("2D");
    c400.ECF_MOD = QStringLiteral("ECF-IF");
    c400.ECF_FAB = QStringLiteral("BE0123456789");
    c400.ECF_CX = QStringLiteral("1");
    TRegistroC405& c405 = *c400.RegistroC405()->New();
    c405.DT_DOC = QDate(2024, 1, 10);
    c405.CRO = 1;
    c405.CRZ = 25;
    c405.NUM_COO_FIN = 321;
    c405.GT_FIN = 1000;
    c405.VL_BRT = 60;
    TRegistroC410& c410 = *c405.RegistroC410()->New();
    c410.VL_PIS = 1;
    c410.VL_COFINS = Currency::FromRaw(45600);
    TRegistroC420& c420 = *c405.RegistroC420()->New();
    c420.COD_TOT_PAR = QStringLiteral("01T1800");
    c420.VLR_ACUM_TOT = 60;
    c420.NR_TOT = 1;
    TRegistroC425& c425 = *c420.RegistroC425()->New();
    c425.COD_ITEM = QStringLiteral("P1");
    c425.QTD = 6;
    c425.UNID = QStringLiteral("UN");
    c425.VL_ITEM = 60;
    c425.VL_PIS = 1;
    c425.VL_COFINS = Currency::FromRaw(45600);
    TRegistroC430& c430 = *c425.RegistroC430()->New();
    c430.QUANT_CONV = 6;
    c430.UNID = QStringLiteral("UN");
    c430.VL_UNIT_CONV = 10;
    c430.VL_UNIT_ICMS_ST_CONV_REST = Currency::FromRaw(12345);
    c430.CST_ICMS = QStringLiteral("060");
    c430.CFOP = QStringLiteral("5405");
    TRegistroC460& c460 = *c405.RegistroC460()->New();
    c460.COD_MOD = QStringLiteral("2D");
    c460.NUM_DOC = QStringLiteral("320");
    c460.DT_DOC = QDate(2024, 1, 10);
    c460.VL_DOC = 60;
    c460.VL_PIS = 1;
    c460.CPF_CNPJ = QStringLiteral("12345678909");
    c460.NOM_ADQ = QStringLiteral("CLIENTE");
    TRegistroC470& c470 = *c460.RegistroC470()->New();
    c470.COD_ITEM = QStringLiteral("P1");
    c470.QTD = 6;
    c470.UNID = QStringLiteral("UN");
    c470.VL_ITEM = 60;
    c470.CST_ICMS = QStringLiteral("060");
    c470.CFOP = QStringLiteral("5405");
    c470.VL_PIS = 1;
    TRegistroC480& c480 = *c470.RegistroC480()->New();
    c480.UNID = QStringLiteral("UN");
    c480.CST_ICMS = QStringLiteral("060");
    c480.CFOP = QStringLiteral("5405");
    c460.RegistroC465()->New()->NUM_CCF = QStringLiteral("000045");
    TRegistroC490& c490 = *c405.RegistroC490()->New();
    c490.CST_ICMS = QStringLiteral("060");
    c490.CFOP = QStringLiteral("5405");
    c490.VL_OPR = 60;
    TRegistroC495& c495 = *c001.RegistroC495()->New();
    c495.ALIQ_ICMS = 18;
    c495.COD_ITEM = QStringLiteral("P1");
    c495.QTD = 2;
    c495.UNID = QStringLiteral("UN");
    c495.VL_ITEM = 20;
    c495.VL_BC_ICMS = 20;
    c495.VL_ICMS = Currency::FromRaw(36000);

    // Utility bills: one electricity bill received, the daily consolidation and the single-copy
    // consolidation of the bills issued.
    TRegistroC500& c500 = *c001.RegistroC500()->New();
    c500.IND_EMIT = TDODaIndEmit::edTerceiros;
    c500.COD_PART = QStringLiteral("F1");
    c500.COD_MOD = QStringLiteral("06");
    c500.SER = QStringLiteral("1");
    c500.COD_CONS = QStringLiteral("02");
    c500.NUM_DOC = QStringLiteral("456");
    c500.DT_DOC = QDate(2024, 1, 15);
    c500.DT_E_S = QDate(2024, 1, 16);
    c500.VL_DOC = 150;
    c500.VL_FORN = 150;
    c500.VL_BC_ICMS = 150;
    c500.VL_ICMS = 27;
    c500.TP_LIGACAO = TDODaTipoLigacao::tlTrifasico;
    c500.COD_GRUPO_TENSAO = TDODaGrupoTensao::gt03;
    c500.FIN_DOCe = TDODaFinalidadeEmissaoDocumentoEletronico::fedSubstituicao;
    c500.IND_DEST = TDODaIndicadorDestinatarioAcessante::idaExterior;
    c500.COD_CTA = QStringLiteral("1.1.01");
    c500.ENER_INJET = Currency();
    TRegistroC510& c510 = *c500.RegistroC510()->New();
    c510.NUM_ITEM = QStringLiteral("1");
    c510.COD_ITEM = QStringLiteral("P1");
    c510.COD_CLASS = QStringLiteral("0101");
    c510.QTD = 100;
    c510.UNID = QStringLiteral("UN");
    c510.VL_ITEM = 150;
    c510.CST_ICMS = QStringLiteral("000");
    c510.CFOP = QStringLiteral("1252");
    c510.VL_BC_ICMS = 150;
    c510.ALIQ_ICMS = 18;
    c510.VL_ICMS = 27;
    c510.COD_PART = QStringLiteral("F1");
    TRegistroC590& c590 = *c500.RegistroC590()->New();
    c590.CST_ICMS = QStringLiteral("000");
    c590.CFOP = QStringLiteral("1252");
    c590.ALIQ_ICMS = 18;
    c590.VL_OPR = 150;
    c590.VL_BC_ICMS = 150;
    c590.VL_ICMS = 27;
    c590.RegistroC591()->New()->VL_FCP_OP = Currency::FromRaw(15000);
    TRegistroC595& c595 = *c500.RegistroC595()->New();
    c595.COD_OBS = QStringLiteral("OB1");
    c595.TXT_COMPL = QStringLiteral("CONTA DE ENERGIA");
    TRegistroC597& c597 = *c595.RegistroC597()->New();
    c597.COD_AJ = QStringLiteral("DF40000001");
    c597.DESCR_COMPL_AJ = QStringLiteral("AJUSTE");
    c597.COD_ITEM = QStringLiteral("P1");
    c597.VL_BC_ICMS = 150;
    c597.ALIQ_ICMS = 18;
    c597.VL_ICMS = 27;
    TRegistroC600& c600 = *c001.RegistroC600()->New();
    c600.COD_MOD = QStringLiteral("06");
    c600.COD_MUN = QStringLiteral("5300108");
    c600.SER = QStringLiteral("1");
    c600.SUB = QStringLiteral("1");
    c600.COD_CONS = QStringLiteral("01");
    c600.QTD_CONS = 120;
    c600.QTD_CANC = 1;
    c600.DT_DOC = QDate(2024, 1, 31);
    c600.VL_DOC = 12000;
    c600.CONS = 30000;
    c600.VL_FORN = 12000;
    c600.VL_BC_ICMS = 12000;
    c600.VL_ICMS = 2160;
    c600.VL_PIS = 198;
    c600.VL_COFINS = 912;
    c600.RegistroC601()->New()->NUM_DOC_CANC = QStringLiteral("789");
    TRegistroC610& c610 = *c600.RegistroC610()->New();
    c610.COD_CLASS = QStringLiteral("0101");
    c610.COD_ITEM = QStringLiteral("P1");
    c610.QTD = 120;
    c610.UNID = QStringLiteral("UN");
    c610.VL_ITEM = 12000;
    c610.CST_ICMS = QStringLiteral("000");
    c610.CFOP = QStringLiteral("5252");
    c610.ALIQ_ICMS = 18;
    c610.VL_BC_ICMS = 12000;
    c610.VL_ICMS = 2160;
    c610.VL_PIS = 198;
    c610.VL_COFINS = 912;
    TRegistroC690& c690 = *c600.RegistroC690()->New();
    c690.CST_ICMS = QStringLiteral("000");
    c690.CFOP = QStringLiteral("5252");
    c690.ALIQ_ICMS = 18;
    c690.VL_OPR = 12000;
    c690.VL_BC_ICMS = 12000;
    c690.VL_ICMS = 2160;
    TRegistroC700& c700 = *c001.RegistroC700()->New();
    c700.COD_MOD = QStringLiteral("06");
    c700.SER = QStringLiteral("1");
    c700.NRO_ORD_INI = 1;
    c700.NRO_ORD_FIN = 120;
    c700.DT_DOC_INI = QDate(2024, 1, 1);
    c700.DT_DOC_FIN = QDate(2024, 1, 31);
    c700.NOM_MEST = QStringLiteral("MESTRE012024.001");
    c700.CHV_COD_DIG = QStringLiteral("0123456789abcdef0123456789abcdef");
    TRegistroC790& c790 = *c700.RegistroC790()->New();
    c790.CST_ICMS = QStringLiteral("000");
    c790.CFOP = QStringLiteral("5252");
    c790.ALIQ_ICMS = 18;
    c790.VL_OPR = 12000;
    c790.VL_BC_ICMS = 12000;
    c790.VL_ICMS = 2160;
    TRegistroC791& c791 = *c790.RegistroC791()->New();
    c791.UF = QStringLiteral("GO");
    c791.VL_BC_ICMS_ST = 100;
    c791.VL_ICMS_ST = 18;
    TRegistroC800& c800 = *c001.RegistroC800()->New();
    c800.COD_MOD = QStringLiteral("59");
    c800.NUM_CFE = QStringLiteral("123");
    c800.DT_DOC = QDate(2024, 1, 20);
    c800.VL_CFE = 50;
    c800.NR_SAT = QStringLiteral("12345");
    c800.CHV_CFE = QStringLiteral("35240111222333000181590000123450001230000010");
    c800.VL_MERC = 50;
    c800.VL_ICMS = 9;
    TRegistroC810& c810 = *c800.RegistroC810()->New();
    c810.NUM_ITEM = QStringLiteral("1");
    c810.COD_ITEM = QStringLiteral("P1");
    c810.QTD = 5;
    c810.UNID = QStringLiteral("UN");
    c810.VL_ITEM = 50;
    c810.CST_ICMS = QStringLiteral("000");
    c810.CFOP = QStringLiteral("5102");
    TRegistroC850& c850 = *c800.RegistroC850()->New();
    c850.CST_ICMS = QStringLiteral("000");
    c850.CFOP = QStringLiteral("5102");
    c850.ALIQ_ICMS = 18;
    c850.VL_OPR = 50;
    c850.VL_BC_ICMS = 50;
    c850.VL_ICMS = 9;

    TRegistroD001& d001 = *sped.Bloco_D()->RegistroD001();
    d001.IND_MOV = TDODaIndicadorMovimento::imComDados;
    TRegistroD100& d100 = *d001.RegistroD100()->New();
    d100.IND_EMIT = TDODaIndEmit::edTerceiros;
    d100.COD_PART = QStringLiteral("F1");
    d100.COD_MOD = QStringLiteral("57");
    d100.SER = QStringLiteral("1");
    d100.NUM_DOC = QStringLiteral("55");
    d100.CHV_CTE = QStringLiteral("53240111222333000181570010000000551000000550");
    d100.DT_DOC = QDate(2024, 1, 8);
    d100.DT_A_P = QDate(2024, 1, 8);
    d100.TP_CT_e = QStringLiteral("0");
    d100.VL_DOC = 200;
    d100.IND_FRT = TDODaIndFrt::tfPorContaDestinatario;
    d100.VL_SERV = 200;
    d100.VL_BC_ICMS = 200;
    d100.VL_ICMS = 24;
    d100.COD_MUN_ORIG = QStringLiteral("3550308");
    d100.COD_MUN_DEST = QStringLiteral("5300108");
    TRegistroD190& d190 = *d100.RegistroD190()->New();
    d190.CST_ICMS = QStringLiteral("000");
    d190.CFOP = QStringLiteral("1352");
    d190.ALIQ_ICMS = 12;
    d190.VL_OPR = 200;
    d190.VL_BC_ICMS = 200;
    d190.VL_ICMS = 24;

    TRegistroE001& e001 = *sped.Bloco_E()->RegistroE001();
    e001.IND_MOV = TDODaIndicadorMovimento::imComDados;
    TRegistroE100& e100 = *e001.RegistroE100()->New();
    e100.DT_INI = QDate(2024, 1, 1);
    e100.DT_FIN = QDate(2024, 1, 31);
    TRegistroE110& e110 = *e100.RegistroE110();
    e110.VL_TOT_DEBITOS = 9;
    e110.VL_TOT_CREDITOS = 42;
    e110.VL_SLD_CREDOR_TRANSPORTAR = 33;
    TRegistroE116& e116 = *e110.RegistroE116()->New();
    e116.COD_OR = QStringLiteral("000");
    e116.VL_OR = 10;
    e116.DT_VCTO = QDate(2024, 2, 9);
    e116.COD_REC = QStringLiteral("1234");
    e116.IND_PROC = TDODaOrigemProcessoE::opNenhum;
    e116.MES_REF = QStringLiteral("012024");

    TRegistroG001& g001 = *sped.Bloco_G()->RegistroG001();
    g001.IND_MOV = TDODaIndicadorMovimento::imComDados;
    TRegistroG110& g110 = *g001.RegistroG110()->New();
    g110.DT_INI = QDate(2024, 1, 1);
    g110.DT_FIN = QDate(2024, 1, 31);
    g110.SALDO_IN_ICMS = 480;
    g110.SOM_PARC = 10;
    g110.VL_TRIB_EXP = 1000;
    g110.VL_TOTAL = 1000;
    g110.IND_PER_SAI = 1;
    g110.ICMS_APROP = 10;
    TRegistroG125& g125 = *g110.RegistroG125()->New();
    g125.COD_IND_BEM = QStringLiteral("B1");
    g125.DT_MOV = QDate(2024, 1, 2);
    g125.VL_IMOB_ICMS_OP = 480;
    g125.NUM_PARC = 1;
    g125.VL_PARC_PASS = 10;
    TRegistroG126& g126 = *g125.RegistroG126()->New();
    g126.DT_INI = QDate(2024, 1, 1);
    g126.DT_FIN = QDate(2024, 1, 31);
    g126.NUM_PARC = 1;
    g126.VL_PARC_PASS = 10;
    g126.VL_TRIB_OC = 1000;
    g126.VL_TOTAL = 1000;
    g126.IND_PER_SAI = 1;
    g126.VL_PARC_APROP = 10;
    TRegistroG130& g130 = *g125.RegistroG130()->New();
    g130.IND_EMIT = TDODaIndEmit::edTerceiros;
    g130.COD_PART = QStringLiteral("F1");
    g130.COD_MOD = QStringLiteral("55");
    g130.SERIE = QStringLiteral("1");
    g130.NUM_DOC = QStringLiteral("321");
    g130.CHV_NFE_CTE = QStringLiteral("53240111222333000181550010000003211000003210");
    g130.DT_DOC = QDate(2024, 1, 2);
    TRegistroG140& g140 = *g130.RegistroG140()->New();
    g140.NUM_ITEM = QStringLiteral("1");
    g140.COD_ITEM = QStringLiteral("P1");
    g140.QTDE = 1;
    g140.UNID = QStringLiteral("UN");
    g140.VL_ICMS_OP_APLICADO = 480;

    TBloco_H& h = *sped.Bloco_H();
    h.RegistroH001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
    TRegistroH005& h005 = *h.RegistroH005New();
    h005.DT_INV = QDate(2024, 1, 31);
    h005.VL_INV = 1000;
    TRegistroH010& h010 = *h.RegistroH010New();
    h010.COD_ITEM = QStringLiteral("P1");
    h010.UNID = QStringLiteral("UN");
    h010.QTD = 100;
    h010.VL_UNIT = 10;
    h010.VL_ITEM = 1000;
    h010.TXT_COMPL = QStringLiteral("PRODUTO UM");
    h010.COD_CTA = QStringLiteral("1");

    TBloco_K& k = *sped.Bloco_K();
    k.RegistroK001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
    k.RegistroK001()->RegistroK010()->IND_TP_LEIAUTE = TDODaTipoLeiauteK::tlCompleto;
    TRegistroK100& k100 = *k.RegistroK100New();
    k100.DT_INI = QDate(2024, 1, 1);
    k100.DT_FIN = QDate(2024, 1, 31);
    TRegistroK200& k200 = *k.RegistroK200New();
    k200.DT_EST = QDate(2024, 1, 31);
    k200.COD_ITEM = QStringLiteral("P1");
    k200.QTD = 100;
    TRegistroK230& k230 = *k.RegistroK230New();
    k230.DT_INI_OP = QDate(2024, 1, 2);
    k230.DT_FIN_OP = QDate(2024, 1, 10);
    k230.COD_DOC_OP = QStringLiteral("OP1");
    k230.COD_ITEM = QStringLiteral("P1");
    k230.QTD_ENC = 50;
    TRegistroK235& k235 = *k.RegistroK235New();
    k235.DT_SAIDA = QDate(2024, 1, 3);
    k235.COD_ITEM = QStringLiteral("P1");
    k235.QTD = 5;

    TRegistro1001& r1001 = *sped.Bloco_1()->Registro1001();
    r1001.IND_MOV = TDODaIndicadorMovimento::imComDados;
    TRegistro1010& r1010 = *r1001.Registro1010()->New();
    for (QString* ind : {&r1010.IND_EXP, &r1010.IND_CCRF, &r1010.IND_COMB, &r1010.IND_USINA, &r1010.IND_VA,
                         &r1010.IND_EE, &r1010.IND_CART, &r1010.IND_FORM, &r1010.IND_AER, &r1010.IND_GIAF1,
                         &r1010.IND_GIAF3, &r1010.IND_GIAF4, &r1010.IND_REST_RESSARC_COMPL_ICMS})
        *ind = QStringLiteral("N");
    TRegistro1900& r1900 = *r1001.Registro1900()->New();
    r1900.IND_APUR_ICMS = QStringLiteral("3");
    r1900.DESCR_COMPL_OUT_APUR = QStringLiteral("OUTRAS");
    TRegistro1910& r1910 = *r1900.Registro1910()->New();
    r1910.DT_INI = QDate(2024, 1, 1);
    r1910.DT_FIN = QDate(2024, 1, 31);
    TRegistro1920& r1920 = *r1910.Registro1920()->New();
    r1920.VL_ICMS_RECOLHER_OA = 5;
    TRegistro1921& r1921 = *r1920.Registro1921()->New();
    r1921.COD_AJ_APUR = QStringLiteral("DF000001");
    r1921.DESCR_COMPL_AJ = QStringLiteral("AJUSTE");
    r1921.VL_AJ_APUR = 5;
    r1921.Registro1922()->New()->NUM_DA = QStringLiteral("1");
    TRegistro1923& r1923 = *r1921.Registro1923()->New();
    r1923.COD_PART = QStringLiteral("F1");
    r1923.COD_MOD = QStringLiteral("55");
    r1923.SER = QStringLiteral("1");
    r1923.NUM_DOC = QStringLiteral("123");
    r1923.DT_DOC = QDate(2024, 1, 5);
    r1923.COD_ITEM = QStringLiteral("P1");
    r1923.VL_AJ_ITEM = 5;
    TRegistro1925& r1925 = *r1920.Registro1925()->New();
    r1925.COD_INF_ADIC = QStringLiteral("X1");
    r1925.VL_INF_ADIC = 1;
    r1925.DESCR_COMPL_AJ = QStringLiteral("INFO");
    TRegistro1926& r1926 = *r1920.Registro1926()->New();
    r1926.COD_OR = QStringLiteral("000");
    r1926.VL_OR = 5;
    r1926.DT_VCTO = QDate(2024, 2, 9);
    r1926.COD_REC = QStringLiteral("1234");
    r1926.MES_REF = QStringLiteral("012024");
}

// Reads a SPED file back and checks its own counts: every X990 against its block's lines, every
// 9900 against the lines of its register, 9999 against all lines, CR LF after every line, no BOM.
// Returns the problems found (none for a sound file).
QStringList ChecaContagens(const QByteArray& bytes)
{
    QStringList problemas;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        problemas << QStringLiteral("BOM no início");
    if (!bytes.endsWith("\r\n"))
        problemas << QStringLiteral("última linha sem CR LF");
    const QList<QByteArray> linhas = bytes.chopped(bytes.endsWith('\n') ? 1 : 0).split('\n');
    QHash<QByteArray, int> porRegistro;
    QHash<char, int> porBloco;
    QHash<QByteArray, int> declarado9900;
    QHash<char, int> declaradoBloco;
    int declarado9999 = -1;
    for (int i = 0; i < linhas.size(); ++i) {
        QByteArray l = linhas[i];
        if (!l.endsWith('\r'))
            problemas << QStringLiteral("linha %1 sem CR").arg(i + 1);
        l.chop(1);
        const QList<QByteArray> campos = l.split('|');
        if (campos.size() < 3 || !campos.first().isEmpty() || !campos.last().isEmpty() || campos[1].size() != 4) {
            problemas << QStringLiteral("linha %1 mal formada").arg(i + 1);
            continue;
        }
        const QByteArray reg = campos[1];
        ++porRegistro[reg];
        ++porBloco[reg[0]];
        if (reg == "9900")
            declarado9900[campos[2]] = campos[3].toInt();
        else if (reg == "9999")
            declarado9999 = campos[2].toInt();
        else if (reg.endsWith("990"))
            declaradoBloco[reg[0]] = campos[2].toInt();
    }
    for (auto it = declaradoBloco.cbegin(); it != declaradoBloco.cend(); ++it)
        if (it.value() != porBloco.value(it.key()))
            problemas << QStringLiteral("%1 declara %2, o bloco tem %3")
                             .arg(QLatin1Char(it.key()) + QStringLiteral("990"))
                             .arg(it.value())
                             .arg(porBloco.value(it.key()));
    for (auto it = porRegistro.cbegin(); it != porRegistro.cend(); ++it)
        if (declarado9900.value(it.key(), -1) != it.value())
            problemas << QStringLiteral("9900 de %1 declara %2, o arquivo tem %3")
                             .arg(QString::fromLatin1(it.key()))
                             .arg(declarado9900.value(it.key(), -1))
                             .arg(it.value());
    for (auto it = declarado9900.cbegin(); it != declarado9900.cend(); ++it)
        if (!porRegistro.contains(it.key()))
            problemas << QStringLiteral("9900 de %1 sem linhas").arg(QString::fromLatin1(it.key()));
    if (declarado9999 != linhas.size())
        problemas << QStringLiteral("9999 declara %1, o arquivo tem %2").arg(declarado9999).arg(linhas.size());
    return problemas;
}

QByteArray GeraJaneiro2024(const QString& pasta)
{
    TDODaSPEDFiscal sped;
    sped.SetPath(pasta);
    sped.SetArquivo(QStringLiteral("efd.txt"));
    PreencheJaneiro2024(sped);
    sped.GerarArquivo();
    return ReadAll(pasta + QStringLiteral("/efd.txt"));
}

} // namespace

TEST(SpedArquivoTest, FullMonthIsByteExactAndItsCountsHold)
{
    QTemporaryDir dir;
    const QByteArray expected = ReadAll(testsupport::FixtureRoot(QStringLiteral("sped")) + "/efd-janeiro-2024.txt");
    ASSERT_NE(expected, QByteArray("<missing>"));
    // The hand-written file must itself be sound, or the comparison proves nothing.
    EXPECT_EQ(ChecaContagens(expected), QStringList());

    const QByteArray bytes = GeraJaneiro2024(dir.path());
    EXPECT_EQ(testsupport::FirstDifference(expected, bytes), QString());
    EXPECT_EQ(ChecaContagens(bytes), QStringList());
}

TEST(SpedArquivoTest, ProcessLocaleWithDotChangesNoByte)
{
    FormatGuard guard;
    const QLocale antes = QLocale();
    const std::string cAntes = std::setlocale(LC_NUMERIC, nullptr);
    platform::DefaultFormatSettings().DecimalSeparator = u'.';
    platform::DefaultFormatSettings().ThousandSeparator = u',';
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    std::setlocale(LC_NUMERIC, "C");

    QTemporaryDir dir;
    const QByteArray bytes = GeraJaneiro2024(dir.path());
    QLocale::setDefault(antes);
    std::setlocale(LC_NUMERIC, cAntes.c_str());

    const QByteArray expected = ReadAll(testsupport::FixtureRoot(QStringLiteral("sped")) + "/efd-janeiro-2024.txt");
    EXPECT_EQ(testsupport::FirstDifference(expected, bytes), QString());
}

TEST(SpedArquivoTest, CheckerFindsWrongCounts)
{
    // The checker is what the full-month test leans on: it must see each kind of fault.
    const QByteArray bom = "\xEF\xBB\xBF|0000|x|\r\n";
    const QByteArray semCr = "|0001|0|\n";
    const QByteArray bloco = "|C001|0|\r\n|C990|3|\r\n|9900|C001|1|\r\n|9900|C990|1|\r\n|9900|9900|2|\r\n|9999|5|\r\n";
    EXPECT_TRUE(ChecaContagens(bom).join(u';').contains(QStringLiteral("BOM")));
    EXPECT_TRUE(ChecaContagens(semCr).join(u';').contains(QStringLiteral("sem CR")));
    const QString erros = ChecaContagens(bloco).join(u';');
    EXPECT_TRUE(erros.contains(QStringLiteral("C990 declara 3, o bloco tem 2"))) << erros.toStdString();
    EXPECT_TRUE(erros.contains(QStringLiteral("9900 de 9999 declara -1"))) << erros.toStdString();
    EXPECT_TRUE(erros.contains(QStringLiteral("9999 declara 5, o arquivo tem 6"))) << erros.toStdString();
}
