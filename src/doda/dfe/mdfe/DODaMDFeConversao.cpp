#include "doda/dfe/mdfe/DODaMDFeConversao.h"

#include <cstddef>
#include <iterator>
#include <ranges>

namespace doda {

namespace {

// One row of an MDF-e code table.
template <typename E>
struct TMDFeLinha {
    E valor;
    const char* texto;
};

template <typename E, std::size_t N>
QString MDFeTextoDe(const TMDFeLinha<E> (&tabela)[N], E valor)
{
    return BuscaTextoPorEnum(valor, std::views::transform(tabela, &TMDFeLinha<E>::texto),
                             std::views::transform(tabela, &TMDFeLinha<E>::valor));
}

template <typename E, std::size_t N>
E MDFeValorDe(bool& ok, const TMDFeLinha<E> (&tabela)[N], const QString& texto)
{
    return doda::BuscaEnumPorTexto(ok, texto, std::views::transform(tabela, &TMDFeLinha<E>::texto),
                                   std::views::transform(tabela, &TMDFeLinha<E>::valor));
}

using MdfeTEM = TTpEmitenteMDFe;
const TMDFeLinha<MdfeTEM> kMDFeTpEmitente[] = {
    {MdfeTEM::teTransportadora, "1"}, {MdfeTEM::teTranspCargaPropria, "2"}, {MdfeTEM::teTranspCTeGlobalizado, "3"}};

using MdfeMOM = TModalMDFe;
const TMDFeLinha<MdfeMOM> kMDFeModal[] = {
    {MdfeMOM::moRodoviario, "1"}, {MdfeMOM::moAereo, "2"}, {MdfeMOM::moAquaviario, "3"}, {MdfeMOM::moFerroviario, "4"}};

using MdfeTTM = TTransportadorMDFe;
const TMDFeLinha<MdfeTTM> kMDFeTransportador[] = {
    {MdfeTTM::ttNenhum, "0"}, {MdfeTTM::ttETC, "1"}, {MdfeTTM::ttTAC, "2"}, {MdfeTTM::ttCTC, "3"}};

const TMDFeLinha<TRspSegMDFe> kMDFeRspSeg[] = {{TRspSegMDFe::rsEmitente, "1"}, {TRspSegMDFe::rsTomadorServico, "2"}};
const TMDFeLinha<TRspSegMDFe> kMDFeRspSegDescricao[] = {{TRspSegMDFe::rsEmitente, "EMITENTE"},
                                                        {TRspSegMDFe::rsTomadorServico, "TOMADOR SERVICO"}};

using MdfeTCA = TCarga;
const TMDFeLinha<MdfeTCA> kMDFeCarga[] = {
    {MdfeTCA::tcGranelSolido, "01"},         {MdfeTCA::tcGranelLiquido, "02"},
    {MdfeTCA::tcFrigorificada, "03"},        {MdfeTCA::tcConteinerizada, "04"},
    {MdfeTCA::tcCargaGeral, "05"},           {MdfeTCA::tcNeogranel, "06"},
    {MdfeTCA::tcPerigosaGranelSolido, "07"}, {MdfeTCA::tcPerigosaGranelLiquido, "08"},
    {MdfeTCA::tcPerigosaCargaFrigorificada, "09"}, {MdfeTCA::tcPerigosaConteinerizada, "10"},
    {MdfeTCA::tcPerigosaCargaGeral, "11"},   {MdfeTCA::tcGranelPressurizada, "12"}};

const TMDFeLinha<TIndPag> kMDFeIndPag[] = {{TIndPag::ipVista, "0"}, {TIndPag::ipPrazo, "1"}};

const TMDFeLinha<TComp> kMDFeComp[] = {{TComp::tcValePedagio, "01"}, {TComp::tcImpostos, "02"},
                                       {TComp::tcDespesas, "03"},    {TComp::tcFrete, "04"},
                                       {TComp::tcOutros, "99"}};

const TMDFeLinha<TIndicador> kMDFeIndicador[] = {{TIndicador::tiSim, "1"}, {TIndicador::tiNao, ""}};

using MdfeTVP = TtpValePed;
const TMDFeLinha<MdfeTVP> kMDFeValePed[] = {{MdfeTVP::tvpNenhum, ""},    {MdfeTVP::tvpTAG, "01"},
                                        {MdfeTVP::tvpCupom, "02"},   {MdfeTVP::tvpCartao, "03"},
                                        {MdfeTVP::tvpLeituraPlaca, "04"}};
const TMDFeLinha<MdfeTVP> kMDFeValePedDescricao[] = {{MdfeTVP::tvpNenhum, "Nenhum"},
                                                 {MdfeTVP::tvpTAG, "TAG"},
                                                 {MdfeTVP::tvpCupom, "Cupom"},
                                                 {MdfeTVP::tvpCartao, "Cartão"},
                                                 {MdfeTVP::tvpLeituraPlaca, "Leitura de Placa"}};

using MdfeTCV = TcategCombVeic;
const TMDFeLinha<MdfeTCV> kMDFeCategComb[] = {
    {MdfeTCV::tcNenhum, ""},          {MdfeTCV::tcVeicCom2Eixos, "02"}, {MdfeTCV::tcVeicCom3Eixos, "04"},
    {MdfeTCV::tcVeicCom4Eixos, "06"}, {MdfeTCV::tcVeicCom5Eixos, "07"}, {MdfeTCV::tcVeicCom6Eixos, "08"},
    {MdfeTCV::tcVeicCom7Eixos, "10"}, {MdfeTCV::tcVeicCom8Eixos, "11"}, {MdfeTCV::tcVeicCom9Eixos, "12"},
    {MdfeTCV::tcVeicCom10Eixos, "13"}, {MdfeTCV::tcVeicComAcima10Eixos, "14"}};
const TMDFeLinha<MdfeTCV> kMDFeCategCombDescricao[] = {
    {MdfeTCV::tcNenhum, ""},
    {MdfeTCV::tcVeicCom2Eixos, "Veículo Comercial 2 eixos"},
    {MdfeTCV::tcVeicCom3Eixos, "Veículo Comercial 3 eixos"},
    {MdfeTCV::tcVeicCom4Eixos, "Veículo Comercial 4 eixos"},
    {MdfeTCV::tcVeicCom5Eixos, "Veículo Comercial 5 eixos"},
    {MdfeTCV::tcVeicCom6Eixos, "Veículo Comercial 6 eixos"},
    {MdfeTCV::tcVeicCom7Eixos, "Veículo Comercial 7 eixos"},
    {MdfeTCV::tcVeicCom8Eixos, "Veículo Comercial 8 eixos"},
    {MdfeTCV::tcVeicCom9Eixos, "Veículo Comercial 9 eixos"},
    {MdfeTCV::tcVeicCom10Eixos, "Veículo Comercial 10 eixos"},
    {MdfeTCV::tcVeicComAcima10Eixos, "Veículo Comercial Acima de 10 eixos"}};

using MdfeTAN = TtpAntecip;
const TMDFeLinha<MdfeTAN> kMDFeAntecip[] = {{MdfeTAN::taNenhum, ""},
                                        {MdfeTAN::taNaoPermiteAntecipar, "0"},
                                        {MdfeTAN::taPermiteAntecipar, "1"},
                                        {MdfeTAN::taPermiteAnteciparComConfirmacao, "2"}};

using MdfeLAY = TLayOutMDFe;
const TMDFeLinha<MdfeLAY> kMDFeLayout[] = {
    {MdfeLAY::LayMDFeRecepcao, "MDFeRecepcao"},         {MdfeLAY::LayMDFeRetRecepcao, "MDFeRetRecepcao"},
    {MdfeLAY::LayMDFeConsulta, "MDFeConsultaProtocolo"}, {MdfeLAY::LayMDFeStatusServico, "MDFeStatusServico"},
    {MdfeLAY::LayMDFeEvento, "RecepcaoEvento"},          {MdfeLAY::LayMDFeConsNaoEnc, "MDFeConsNaoEnc"},
    {MdfeLAY::LayMDFeDistDFeInt, "MDFeDistDFeInt"},      {MdfeLAY::LayMDFeRecepcaoSinc, "MDFeRecepcaoSinc"}};

using MdfeTEV = TDODaTipoEvento;
const TMDFeLinha<MdfeTEV> kMDFeEventos[] = {
    {MdfeTEV::teNaoMapeado, "-99999"},          {MdfeTEV::teCancelamento, "110111"},
    {MdfeTEV::teEncerramento, "110112"},        {MdfeTEV::teInclusaoCondutor, "110114"},
    {MdfeTEV::teInclusaoDFe, "110115"},         {MdfeTEV::tePagamentoOperacao, "110116"},
    {MdfeTEV::teEncerramentoFisco, "310112"},   {MdfeTEV::teRegistroPassagemBRId, "510620"},
    {MdfeTEV::teConfirmaServMDFe, "110117"},    {MdfeTEV::teAlteracaoPagtoServMDFe, "110118"}};

const char* const kMDFeSchemas[] = {
    "schErro", "schMDFe", "schEventoMDFe", "schconsReciMDFe", "schconsSitMDFe", "schconsStatServMDFe",
    "schmdfeModalAereo", "schmdfeModalAquaviario", "schmdfeModalFerroviario", "schmdfeModalRodoviario",
    "schevCancMDFe", "schevEncMDFe", "schevIncCondutorMDFe", "schdistDFeInt", "schconsMDFeNaoEnc",
    "schevInclusaoDFeMDFe", "schevPagtoOperMDFe", "schevConfirmaServMDFe", "schevAlteracaoPagtoServMDFe"};

// The MDF-e converter of event codes joins the registry while the program starts.
const bool kMDFeConversorRegistrado = [] {
    RegistraConversorTipoEvento(&StrToTpEventoMDFe, QStringLiteral("MDFe"));
    return true;
}();

} // namespace

QString TpEmitenteMDFeToStr(TTpEmitenteMDFe t) { return MDFeTextoDe(kMDFeTpEmitente, t); }
TTpEmitenteMDFe StrToTpEmitenteMDFe(bool& ok, const QString& s) { return MDFeValorDe(ok, kMDFeTpEmitente, s); }
QString ModalMDFeToStr(TModalMDFe t) { return MDFeTextoDe(kMDFeModal, t); }
TModalMDFe StrToModalMDFe(bool& ok, const QString& s) { return MDFeValorDe(ok, kMDFeModal, s); }
QString TransportadorMDFeToStr(TTransportadorMDFe t) { return MDFeTextoDe(kMDFeTransportador, t); }
TTransportadorMDFe StrToTransportadorMDFe(bool& ok, const QString& s)
{
    return MDFeValorDe(ok, kMDFeTransportador, s);
}
QString RspSegMDFeToStr(TRspSegMDFe t) { return MDFeTextoDe(kMDFeRspSeg, t); }
TRspSegMDFe StrToRspSegMDFe(bool& ok, const QString& s) { return MDFeValorDe(ok, kMDFeRspSeg, s); }
QString RspSegMDFeDescricao(TRspSegMDFe t) { return MDFeTextoDe(kMDFeRspSegDescricao, t); }
QString CargaToStr(TCarga t) { return MDFeTextoDe(kMDFeCarga, t); }
TCarga StrToCarga(bool& ok, const QString& s) { return MDFeValorDe(ok, kMDFeCarga, s); }
QString IndPagToStr(TIndPag t) { return MDFeTextoDe(kMDFeIndPag, t); }
TIndPag StrToIndPag(bool& ok, const QString& s) { return MDFeValorDe(ok, kMDFeIndPag, s); }
QString CompToStr(TComp t) { return MDFeTextoDe(kMDFeComp, t); }
TComp StrToComp(bool& ok, const QString& s) { return MDFeValorDe(ok, kMDFeComp, s); }
QString IndicadorMDFeToStr(TIndicador t) { return MDFeTextoDe(kMDFeIndicador, t); }
TIndicador StrToIndicadorMDFe(bool& ok, const QString& s) { return MDFeValorDe(ok, kMDFeIndicador, s); }
QString tpValePedToStr(TtpValePed t) { return MDFeTextoDe(kMDFeValePed, t); }
TtpValePed StrTotpValePed(bool& ok, const QString& s) { return MDFeValorDe(ok, kMDFeValePed, s); }
QString tpValePedDescricao(TtpValePed t) { return MDFeTextoDe(kMDFeValePedDescricao, t); }
QString categCombVeicToStr(TcategCombVeic t) { return MDFeTextoDe(kMDFeCategComb, t); }
TcategCombVeic StrTocategCombVeic(bool& ok, const QString& s) { return MDFeValorDe(ok, kMDFeCategComb, s); }
QString categCombVeicDescricao(TcategCombVeic t) { return MDFeTextoDe(kMDFeCategCombDescricao, t); }
QString tpAntecipToStr(TtpAntecip t) { return MDFeTextoDe(kMDFeAntecip, t); }
TtpAntecip StrTotpAntecip(bool& ok, const QString& s) { return MDFeValorDe(ok, kMDFeAntecip, s); }
QString LayOutMDFeToServico(TLayOutMDFe t) { return MDFeTextoDe(kMDFeLayout, t); }
TLayOutMDFe ServicoToLayOutMDFe(bool& ok, const QString& s) { return MDFeValorDe(ok, kMDFeLayout, s); }
TDODaTipoEvento StrToTpEventoMDFe(bool& ok, const QString& s) { return MDFeValorDe(ok, kMDFeEventos, s); }
QString TpEventoMDFeToStr(TDODaTipoEvento t) { return MDFeTextoDe(kMDFeEventos, t); }

TSchemaMDFe LayOutMDFeToSchema(TLayOutMDFe t)
{
    switch (t) {
    case MdfeLAY::LayMDFeRecepcao:
    case MdfeLAY::LayMDFeRecepcaoSinc: return TSchemaMDFe::schMDFe;
    case MdfeLAY::LayMDFeRetRecepcao: return TSchemaMDFe::schconsReciMDFe;
    case MdfeLAY::LayMDFeConsulta: return TSchemaMDFe::schconsSitMDFe;
    case MdfeLAY::LayMDFeStatusServico: return TSchemaMDFe::schconsStatServMDFe;
    case MdfeLAY::LayMDFeEvento: return TSchemaMDFe::schEventoMDFe;
    case MdfeLAY::LayMDFeConsNaoEnc: return TSchemaMDFe::schconsMDFeNaoEnc;
    case MdfeLAY::LayMDFeDistDFeInt: return TSchemaMDFe::schdistDFeInt;
    default: return TSchemaMDFe::schErro;
    }
}

QString SchemaMDFeToStr(TSchemaMDFe t)
{
    const auto i = static_cast<std::size_t>(t);
    if (i >= std::size(kMDFeSchemas)) return QString();
    return QString::fromLatin1(kMDFeSchemas[i]).mid(3);
}

double VersaoMDFeToDbl(TVersaoMDFe t)
{
    switch (t) {
    case TVersaoMDFe::ve100: return 1.0;
    case TVersaoMDFe::ve300: return 3.0;
    }
    return 0;
}

TVersaoMDFe DblToVersaoMDFe(bool& ok, double d)
{
    ok = true;
    if (d == 1.0) return TVersaoMDFe::ve100;
    if (d == 3.0) return TVersaoMDFe::ve300;
    ok = false;
    return TVersaoMDFe::ve100;
}

QString VersaoMDFeToStr(TVersaoMDFe t)
{
    const double v = VersaoMDFeToDbl(t);
    return v > 0 ? QString::number(v, 'f', 2) : QString();
}

QString VersaoModalMDFe(TVersaoMDFe versao, TModalMDFe modal)
{
    if (static_cast<int>(modal) > static_cast<int>(TModalMDFe::moFerroviario)) return QString();
    return VersaoMDFeToStr(versao);
}

} // namespace doda
