#pragma once
// The enumerations particular to the MDF-e (electronic cargo manifest, model 58) and their text
// codes in the national layout; the enumerations every fiscal document shares live in
// DODaDFeConversao.h. Value to text gives the empty text for a value in no row; text to value
// compares ignoring letter case, sets `ok` at the first equal row and otherwise returns the first
// row's value with `ok` cleared. Nothing here raises.
//
// The MDF-e event-code converter joins the framework's registry under "MDFe" when the program
// starts.
#include "doda/dfe/base/DODaDFeConversao.h"

#include <QString>

#include <cstdint>

namespace doda {

enum class TVersaoMDFe : std::uint8_t { ve100, ve300 };

enum class TSchemaMDFe : std::uint8_t {
    schErro, schMDFe, schEventoMDFe, schconsReciMDFe, schconsSitMDFe, schconsStatServMDFe,
    schmdfeModalAereo, schmdfeModalAquaviario, schmdfeModalFerroviario, schmdfeModalRodoviario,
    schevCancMDFe, schevEncMDFe, schevIncCondutorMDFe, schdistDFeInt, schconsMDFeNaoEnc,
    schevInclusaoDFeMDFe, schevPagtoOperMDFe, schevConfirmaServMDFe, schevAlteracaoPagtoServMDFe
};

enum class TLayOutMDFe : std::uint8_t {
    LayMDFeRecepcao, LayMDFeRetRecepcao, LayMDFeConsulta, LayMDFeStatusServico, LayMDFeEvento,
    LayMDFeConsNaoEnc, LayMDFeDistDFeInt, LayMDFeRecepcaoSinc, LayMDFeURLQRCode, LayURLConsultaMDFe
};

enum class TTpEmitenteMDFe : std::uint8_t { teTransportadora, teTranspCargaPropria, teTranspCTeGlobalizado };
enum class TModalMDFe : std::uint8_t { moRodoviario, moAereo, moAquaviario, moFerroviario };
enum class TTransportadorMDFe : std::uint8_t { ttNenhum, ttETC, ttTAC, ttCTC };
enum class TRspSegMDFe : std::uint8_t { rsEmitente, rsTomadorServico };
enum class TCarga : std::uint8_t {
    tcGranelSolido, tcGranelLiquido, tcFrigorificada, tcConteinerizada, tcCargaGeral, tcNeogranel,
    tcPerigosaGranelSolido, tcPerigosaGranelLiquido, tcPerigosaCargaFrigorificada,
    tcPerigosaConteinerizada, tcPerigosaCargaGeral, tcGranelPressurizada
};
enum class TIndPag : std::uint8_t { ipVista, ipPrazo };
enum class TComp : std::uint8_t { tcValePedagio, tcImpostos, tcDespesas, tcFrete, tcOutros };
enum class TtpValePed : std::uint8_t { tvpNenhum, tvpTAG, tvpCupom, tvpCartao, tvpLeituraPlaca };
enum class TcategCombVeic : std::uint8_t {
    tcNenhum, tcVeicCom2Eixos, tcVeicCom3Eixos, tcVeicCom4Eixos, tcVeicCom5Eixos, tcVeicCom6Eixos,
    tcVeicCom7Eixos, tcVeicCom8Eixos, tcVeicCom9Eixos, tcVeicCom10Eixos, tcVeicComAcima10Eixos
};
enum class TtpAntecip : std::uint8_t {
    taNenhum, taNaoPermiteAntecipar, taPermiteAntecipar, taPermiteAnteciparComConfirmacao
};

QString TpEmitenteMDFeToStr(TTpEmitenteMDFe t);
TTpEmitenteMDFe StrToTpEmitenteMDFe(bool& ok, const QString& s);
QString ModalMDFeToStr(TModalMDFe t);
TModalMDFe StrToModalMDFe(bool& ok, const QString& s);
QString TransportadorMDFeToStr(TTransportadorMDFe t);
TTransportadorMDFe StrToTransportadorMDFe(bool& ok, const QString& s);
QString RspSegMDFeToStr(TRspSegMDFe t);
TRspSegMDFe StrToRspSegMDFe(bool& ok, const QString& s);
// "EMITENTE" or "TOMADOR SERVICO".
QString RspSegMDFeDescricao(TRspSegMDFe t);
QString CargaToStr(TCarga t);
TCarga StrToCarga(bool& ok, const QString& s);
QString IndPagToStr(TIndPag t);
TIndPag StrToIndPag(bool& ok, const QString& s);
QString CompToStr(TComp t);
TComp StrToComp(bool& ok, const QString& s);
// The MDF-e form of the indicator: tiSim "1", tiNao the empty text.
QString IndicadorMDFeToStr(TIndicador t);
TIndicador StrToIndicadorMDFe(bool& ok, const QString& s);
QString tpValePedToStr(TtpValePed t);
TtpValePed StrTotpValePed(bool& ok, const QString& s);
QString tpValePedDescricao(TtpValePed t);
QString categCombVeicToStr(TcategCombVeic t);
TcategCombVeic StrTocategCombVeic(bool& ok, const QString& s);
QString categCombVeicDescricao(TcategCombVeic t);
QString tpAntecipToStr(TtpAntecip t);
TtpAntecip StrTotpAntecip(bool& ok, const QString& s);
// The service names of the first eight layouts; the two address keys give the empty text.
QString LayOutMDFeToServico(TLayOutMDFe t);
TLayOutMDFe ServicoToLayOutMDFe(bool& ok, const QString& s);
TDODaTipoEvento StrToTpEventoMDFe(bool& ok, const QString& s);
QString TpEventoMDFeToStr(TDODaTipoEvento t);

TSchemaMDFe LayOutMDFeToSchema(TLayOutMDFe t);
// The identifier without "sch": schMDFe "MDFe", schevCancMDFe "evCancMDFe".
QString SchemaMDFeToStr(TSchemaMDFe t);
// 1.0, 3.0; 0 for another ordinal.
double VersaoMDFeToDbl(TVersaoMDFe t);
// ve100 for exactly 1, ve300 for exactly 3; any other number clears `ok` and gives ve100.
TVersaoMDFe DblToVersaoMDFe(bool& ok, double d);
// "1.00" / "3.00"; empty for another ordinal of either argument.
QString VersaoModalMDFe(TVersaoMDFe versao, TModalMDFe modal);
QString VersaoMDFeToStr(TVersaoMDFe t);

} // namespace doda
