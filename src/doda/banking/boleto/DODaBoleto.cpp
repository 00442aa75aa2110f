#include "DODaBoleto.h"

#include "DODaBancoClass.h"
#include "DODaBoletoFC.h"
// The bank units, for the kind switch (the one place that names a bank layout).
#include "doda/banking/banks/DODaBancoABCBrasil.h"
#include "doda/banking/banks/DODaBancoAilos.h"
#include "doda/banking/banks/DODaBancoAlfa.h"
#include "doda/banking/banks/DODaBancoAmazonia.h"
#include "doda/banking/banks/DODaBancoAsaas.h"
#include "doda/banking/banks/DODaBancoAthenaBradesco.h"
#include "doda/banking/banks/DODaBancoBRB.h"
#include "doda/banking/banks/DODaBancoBS2.h"
#include "doda/banking/banks/DODaBancoBTGPactual.h"
#include "doda/banking/banks/DODaBancoBanese.h"
#include "doda/banking/banks/DODaBancoBanestes.h"
#include "doda/banking/banks/DODaBancoBanrisul.h"
#include "doda/banking/banks/DODaBancoBic.h"
#include "doda/banking/banks/DODaBancoBocomBBM.h"
#include "doda/banking/banks/DODaBancoBradesco.h"
#include "doda/banking/banks/DODaBancoBradescoMoneyPlus.h"
#include "doda/banking/banks/DODaBancoBradescoSICOOB.h"
#include "doda/banking/banks/DODaBancoBrasil.h"
#include "doda/banking/banks/DODaBancoBrasilSicoob.h"
#include "doda/banking/banks/DODaBancoC6.h"
#include "doda/banking/banks/DODaBancoCaixa.h"
#include "doda/banking/banks/DODaBancoCaixaSICOB.h"
#include "doda/banking/banks/DODaBancoCitiBank.h"
#include "doda/banking/banks/DODaBancoCora.h"
#include "doda/banking/banks/DODaBancoCredisan.h"
#include "doda/banking/banks/DODaBancoCredisis.h"
#include "doda/banking/banks/DODaBancoCresol.h"
#include "doda/banking/banks/DODaBancoCresolSCRS.h"
#include "doda/banking/banks/DODaBancoDaycoval.h"
#include "doda/banking/banks/DODaBancoFibra.h"
#include "doda/banking/banks/DODaBancoHSBC.h"
#include "doda/banking/banks/DODaBancoIndustrialBrasil.h"
#include "doda/banking/banks/DODaBancoInter.h"
#include "doda/banking/banks/DODaBancoItau.h"
#include "doda/banking/banks/DODaBancoMercantil.h"
#include "doda/banking/banks/DODaBancoMultiplicaBradesco.h"
#include "doda/banking/banks/DODaBancoNordeste.h"
#include "doda/banking/banks/DODaBancoOriginal.h"
#include "doda/banking/banks/DODaBancoPefisa.h"
#include "doda/banking/banks/DODaBancoPenseBank.h"
#include "doda/banking/banks/DODaBancoPetraBradesco.h"
#include "doda/banking/banks/DODaBancoPine.h"
#include "doda/banking/banks/DODaBancoPineBradesco.h"
#include "doda/banking/banks/DODaBancoQITechSCD.h"
#include "doda/banking/banks/DODaBancoRendimento.h"
#include "doda/banking/banks/DODaBancoSafra.h"
#include "doda/banking/banks/DODaBancoSafraBradesco.h"
#include "doda/banking/banks/DODaBancoSantander.h"
#include "doda/banking/banks/DODaBancoSicoob.h"
#include "doda/banking/banks/DODaBancoSicredi.h"
#include "doda/banking/banks/DODaBancoSisprime.h"
#include "doda/banking/banks/DODaBancoSofisa.h"
#include "doda/banking/banks/DODaBancoSofisaItau.h"
#include "doda/banking/banks/DODaBancoSofisaSantander.h"
#include "doda/banking/banks/DODaBancoSulcredi.h"
#include "doda/banking/banks/DODaBancoUY3.h"
#include "doda/banking/banks/DODaBancoUnicredES.h"
#include "doda/banking/banks/DODaBancoUnicredRS.h"
#include "doda/banking/banks/DODaBancoUnicredSC.h"
#include "doda/banking/banks/DODaBancoUniprime.h"
#include "doda/banking/banks/DODaBancoVortx.h"
#include "doda/banking/banks/DODaBancoVotorantim.h"
#include "doda/banking/pix/DODaPIXBRCode.h"

#include "platform/base/Cp1252.h"
#include "platform/base/FormatSettings.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cmath>

namespace doda {

using namespace DODaBoletoUtil;

// ---------------------------------------------------------------- Pix BR Code maker

namespace {

// The slip's side of the Pix library's dynamic BR Code.
class TPIXQRCodeDinamico final : public IDODaPIXQRCodeDinamico {
public:
    void SetIgnorarErros(bool value) override { FCode.IgnoreErrors = value; }
    void SetMerchantName(const QString& value) override { FCode.SetMerchantName(value); }
    void SetMerchantCity(const QString& value) override { FCode.SetMerchantCity(value); }
    void SetPostalCode(const QString& value) override { FCode.SetPostalCode(value); }
    void SetURL(const QString& value) override { FCode.SetURL(value); }
    QString QRCode() override { return FCode.EMVText(); }

private:
    TDODaPIXQRCodeDinamico FCode;
};

TDODaPIXQRCodeDinamicoFactory& PixFactory()
{
    static TDODaPIXQRCodeDinamicoFactory factory;
    return factory;
}

std::unique_ptr<TDODaBancoClass> CriarBancoClass(TDODaTipoCobranca tipo, TDODaBanco* owner)
{
    switch (tipo) {
    case TDODaTipoCobranca::cobBancoDoBrasil: return std::make_unique<TDODaBancoBrasil>(owner);
    case TDODaTipoCobranca::cobSantander: return std::make_unique<TDODaBancoSantander>(owner);
    case TDODaTipoCobranca::cobCaixaEconomica: return std::make_unique<TDODaCaixaEconomica>(owner);
    case TDODaTipoCobranca::cobCaixaSicob: return std::make_unique<TDODaCaixaEconomicaSICOB>(owner);
    case TDODaTipoCobranca::cobBradesco: return std::make_unique<TDODaBancoBradesco>(owner);
    case TDODaTipoCobranca::cobItau: return std::make_unique<TDODaBancoItau>(owner);
    case TDODaTipoCobranca::cobBancoMercantil: return std::make_unique<TDODaBancoMercantil>(owner);
    case TDODaTipoCobranca::cobSicred: return std::make_unique<TDODaBancoSicredi>(owner);
    case TDODaTipoCobranca::cobBancoob: return std::make_unique<TDODaBancoSicoob>(owner);
    case TDODaTipoCobranca::cobBanrisul: return std::make_unique<TDODaBanrisul>(owner);
    case TDODaTipoCobranca::cobBanestes: return std::make_unique<TDODaBancoBanestes>(owner);
    case TDODaTipoCobranca::cobHSBC: return std::make_unique<TDODaBancoHSBC>(owner);
    case TDODaTipoCobranca::cobBancoDoNordeste: return std::make_unique<TDODaBancoNordeste>(owner);
    case TDODaTipoCobranca::cobBRB: return std::make_unique<TDODaBancoBRB>(owner);
    case TDODaTipoCobranca::cobBicBanco: return std::make_unique<TDODaBancoBic>(owner);
    case TDODaTipoCobranca::cobBradescoSICOOB: return std::make_unique<TDODaBancoBradescoSICOOB>(owner);
    case TDODaTipoCobranca::cobBancoSafra: return std::make_unique<TDODaBancoSafra>(owner);
    case TDODaTipoCobranca::cobSafraBradesco: return std::make_unique<TDODaBancoSafraBradesco>(owner);
    case TDODaTipoCobranca::cobBancoCECRED: return std::make_unique<TDODaBancoAilos>(owner);
    case TDODaTipoCobranca::cobBancoDaAmazonia: return std::make_unique<TDODaBancoAmazonia>(owner);
    case TDODaTipoCobranca::cobBancoDoBrasilSICOOB: return std::make_unique<TDODaBancoBrasilSICOOB>(owner);
    case TDODaTipoCobranca::cobUniprime: return std::make_unique<TDODaBancoUniprime>(owner);
    case TDODaTipoCobranca::cobUnicredRS: return std::make_unique<TDODaBancoUnicredRS>(owner);
    case TDODaTipoCobranca::cobBanese: return std::make_unique<TDODaBancoBanese>(owner);
    case TDODaTipoCobranca::cobCrediSIS: return std::make_unique<TDODaBancoCredisis>(owner);
    case TDODaTipoCobranca::cobUnicredES: return std::make_unique<TDODaBancoUnicredES>(owner);
    case TDODaTipoCobranca::cobBancoCresolSCRS: return std::make_unique<TDODaBancoCresolSCRS>(owner);
    case TDODaTipoCobranca::cobCitiBank: return std::make_unique<TDODaBancoCitiBank>(owner);
    case TDODaTipoCobranca::cobBancoABCBrasil: return std::make_unique<TDODaBancoABCBrasil>(owner);
    case TDODaTipoCobranca::cobDaycoval: return std::make_unique<TDODaBancoDaycoval>(owner);
    case TDODaTipoCobranca::cobUniprimeNortePR: return std::make_unique<TDODaBancoSisprime>(owner);
    case TDODaTipoCobranca::cobBancoPine: return std::make_unique<TDODaBancoPine>(owner);
    case TDODaTipoCobranca::cobBancoPineBradesco: return std::make_unique<TDODaBancoPineBradesco>(owner);
    case TDODaTipoCobranca::cobUnicredSC: return std::make_unique<TDODaBancoUnicredSC>(owner);
    case TDODaTipoCobranca::cobBancoAlfa: return std::make_unique<TDODaBancoAlfa>(owner);
    case TDODaTipoCobranca::cobBancoDoBrasilAPI: return std::make_unique<TDODaBancoBrasil>(owner);
    case TDODaTipoCobranca::cobBancoDoBrasilWS: return std::make_unique<TDODaBancoBrasil>(owner);
    case TDODaTipoCobranca::cobBancoCresol: return std::make_unique<TDODaBancoCresol>(owner);
    case TDODaTipoCobranca::cobMoneyPlus: return std::make_unique<TDODaBancoBradescoMoneyPlus>(owner);
    case TDODaTipoCobranca::cobBancoC6: return std::make_unique<TDODaBancoC6>(owner);
    case TDODaTipoCobranca::cobBancoRendimento: return std::make_unique<TDODaBancoRendimento>(owner);
    case TDODaTipoCobranca::cobBancoInter: return std::make_unique<TDODaBancoInter>(owner);
    case TDODaTipoCobranca::cobBancoSofisaSantander: return std::make_unique<TDODaBancoSofisaSantander>(owner);
    case TDODaTipoCobranca::cobBS2: return std::make_unique<TDODaBancoBS2>(owner);
    case TDODaTipoCobranca::cobPenseBankAPI: return std::make_unique<TDODaBancoPenseBank>(owner);
    case TDODaTipoCobranca::cobBTGPactual: return std::make_unique<TDODaBancoBTGPactual>(owner);
    case TDODaTipoCobranca::cobBancoOriginal: return std::make_unique<TDODaBancoOriginal>(owner);
    case TDODaTipoCobranca::cobBancoVotorantim: return std::make_unique<TDODaBancoVotorantim>(owner);
    case TDODaTipoCobranca::cobBancoPefisa: return std::make_unique<TDODaBancoPefisa>(owner);
    case TDODaTipoCobranca::cobBancoFibra: return std::make_unique<TDODaBancoFibra>(owner);
    case TDODaTipoCobranca::cobBancoSofisaItau: return std::make_unique<TDODaBancoSofisaItau>(owner);
    case TDODaTipoCobranca::cobBancoIndustrialBrasil: return std::make_unique<TDODaBancoIndustrialBrasil>(owner);
    case TDODaTipoCobranca::cobBancoAthenaBradesco: return std::make_unique<TDODaBancoAthenaBradesco>(owner);
    case TDODaTipoCobranca::cobBancoQITechSCD: return std::make_unique<TDODaBancoQITechSCD>(owner);
    case TDODaTipoCobranca::cobBancoUY3: return std::make_unique<TDODaBancoUY3>(owner);
    case TDODaTipoCobranca::cobBancoBocomBBM: return std::make_unique<TDODaBancoBocomBBM>(owner);
    case TDODaTipoCobranca::cobBancoSicoob: return std::make_unique<TDODaBancoSicoob>(owner);
    case TDODaTipoCobranca::cobBancoSisprime: return std::make_unique<TDODaBancoSisprime>(owner);
    case TDODaTipoCobranca::cobBancoAilos: return std::make_unique<TDODaBancoAilos>(owner);
    case TDODaTipoCobranca::cobBancoCora: return std::make_unique<TDODaBancoCora>(owner);
    case TDODaTipoCobranca::cobBancoSulcredi: return std::make_unique<TDODaBancoSulcredi>(owner);
    case TDODaTipoCobranca::cobBancoCredisan: return std::make_unique<TDODaBancoCredisan>(owner);
    case TDODaTipoCobranca::cobBancoSofisa: return std::make_unique<TDODaBancoSofisa>(owner);
    case TDODaTipoCobranca::cobBancoVortx: return std::make_unique<TDODaBancoVortx>(owner);
    case TDODaTipoCobranca::cobBancoAsaas: return std::make_unique<TDODaBancoAsaas>(owner);
    case TDODaTipoCobranca::cobBancoMultiplicaBradesco: return std::make_unique<TDODaBancoMultiplicaBradesco>(owner);
    case TDODaTipoCobranca::cobBancoPetraBradesco: return std::make_unique<TDODaBancoPetraBradesco>(owner);
    default: return std::make_unique<TDODaBancoClass>(owner);
    }
}

} // namespace

void SetPIXQRCodeDinamicoFactory(TDODaPIXQRCodeDinamicoFactory factory)
{
    PixFactory() = std::move(factory);
}

std::unique_ptr<IDODaPIXQRCodeDinamico> CriarPIXQRCodeDinamico()
{
    if (PixFactory()) return PixFactory()();
    return std::make_unique<TPIXQRCodeDinamico>();
}

// ---------------------------------------------------------------- lists and small objects

TDODaDadosNFe& TDODaListadeNFes::New()
{
    FItems.push_back(std::make_unique<TDODaDadosNFe>());
    return *FItems.back();
}

void TDODaBoletoPIXQRCode::GerarQRCodeDinamico(const QString& AUrl, const QString& ATxId, const TDODaTitulo& ATitulo)
{
    if (AUrl.isEmpty() || ATxId.isEmpty())
        throw EDODaBoleto(QStringLiteral("URL e TXID é obrigatório!"));
    std::unique_ptr<IDODaPIXQRCodeDinamico> pix = CriarPIXQRCodeDinamico();
    if (!pix)
        throw EDODaBoleto(QStringLiteral("Gerador de QR Code PIX não disponível"));
    pix->SetIgnorarErros(true);
    TDODaCedente& cedente = ATitulo.DODaBoleto()->Cedente();
    pix->SetMerchantName(cedente.Nome);
    pix->SetMerchantCity(cedente.Cidade);
    pix->SetPostalCode(PadLeft(cedente.CEP.trimmed(), 8, u'0'));
    pix->SetURL(AUrl);
    url = AUrl;
    txId = ATxId;
    emv = pix->QRCode();
}

QString TDODaOcorrencia::Descricao() const
{
    if (!FTitulo || !FTitulo->DODaBoleto())
        return QString();
    return FTitulo->DODaBoleto()->Banco().DescricaoTipoOcorrencia(Tipo);
}

// ---------------------------------------------------------------- the slip

TDODaTitulo::TDODaTitulo(TDODaBoleto* AOwner) : FDODaBoleto(AOwner), FOcorrenciaOriginal(this)
{
    if (!FDODaBoleto)
        throw EDODaBoleto(QStringLiteral("Aowner deve ser do tipo TDODaBoleto"));
    LocalPagamento = FDODaBoleto->Banco().LocalPagamento();
    DataProcessamento = FDODaBoleto->Agora();
    EmissaoBanco = FDODaBoleto->Cedente().ResponEmissao != TDODaResponEmissao::tbCliEmite;
    CaracTitulo = FDODaBoleto->Cedente().CaracTitulo;
}

TDODaTitulo::~TDODaTitulo() = default;

int TDODaTitulo::TamanhoNossoNumero(const QString& nossoNumero) const
{
    return FDODaBoleto->Banco().AjustarNossoNumero(FCarteira, nossoNumero, FDODaBoleto->Cedente().Convenio);
}

void TDODaTitulo::SetNossoNumero(const QString& value)
{
    const QString numero = OnlyNumber(value);
    const int tamanho = TamanhoNossoNumero(numero);
    if (numero.trimmed().size() > tamanho)
        throw EDODaBoleto(QStringLiteral("Tamanho Máximo do Nosso Número é: ") + QString::number(tamanho));
    FNossoNumero = PadLeft(numero, tamanho, u'0');
}

QString TDODaTitulo::NossoNumero() const
{
    const int tamanho = TamanhoNossoNumero(FNossoNumero);
    const bool zero = FNossoNumero == QLatin1String("0") || (tamanho > 0 && FNossoNumero == QString(tamanho, u'0'));
    if (zero) {
        const QString web = FRetornoWeb.DadosRet.TituloRet.NossoNumero;
        if (!web.isEmpty())
            FNossoNumero = web;
    }
    return FNossoNumero;
}

void TDODaTitulo::SetCarteira(const QString& value)
{
    if (value == FCarteira)
        return;
    qint64 numero = 0;
    if (StrIsInteger(value, &numero) && numero > 0) {
        const int largura = FDODaBoleto->Banco().TamanhoCarteira();
        // A carteira wider than the bank's field is refused, never cut to its first digits.
        FCarteira = largura > 0 ? IntToStrZeroCampo(numero, largura, QStringLiteral("Carteira")) : QString::number(numero);
    } else {
        FCarteira = value;
    }
}

void TDODaTitulo::SetCodigoMora(const QString& value)
{
    if (value == FCodigoMora)
        return;
    const QString aceitos = FDODaBoleto->Banco().CodigosMoraAceitos();
    if (value.isEmpty() || !aceitos.contains(value))
        throw EDODaBoleto(QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!"));
    FCodigoMora = value;
}

void TDODaTitulo::SetValorDocumento(platform::Currency value)
{
    FValorDocumento = RoundABNT(value, 2);
}

void TDODaTitulo::SetVencimento(const QDate& value)
{
    if (value == FVencimento)
        return;
    FVencimento = value;
    RecalcularProtesto();
    RecalcularNegativacao();
}

void TDODaTitulo::SetDiasDeProtesto(int value)
{
    if (value == FDiasDeProtesto)
        return;
    FDiasDeProtesto = value;
    FDataProtesto = QDate();
    RecalcularProtesto();
}

void TDODaTitulo::SetTipoDiasProtesto(TDODaTipoDias value)
{
    if (value == FTipoDiasProtesto)
        return;
    FTipoDiasProtesto = value;
    if (FDiasDeProtesto > 0)
        FDataProtesto = QDate();
    RecalcularProtesto();
}

namespace {

// Keeps a date and its day count after the due date in step.
void RecalcularPar(const QDate& vencimento, QDate& data, int& dias, TDODaTipoDias tipo)
{
    if (!vencimento.isValid())
        return;
    if (data.isValid()) {
        if (tipo == TDODaTipoDias::diUteis)
            dias = BusinessDaysBetween(vencimento, data);
        else
            dias = static_cast<int>(vencimento.daysTo(data));
    } else if (dias > 0) {
        data = tipo == TDODaTipoDias::diUteis ? IncBusinessDays(vencimento, dias) : vencimento.addDays(dias);
    }
}

} // namespace

void TDODaTitulo::RecalcularProtesto()
{
    RecalcularPar(FVencimento, FDataProtesto, FDiasDeProtesto, FTipoDiasProtesto);
}

void TDODaTitulo::RecalcularNegativacao()
{
    RecalcularPar(FVencimento, DataNegativacao, DiasDeNegativacao, TipoDiasNegativacao);
}

TDODaBoletoPIXQRCode& TDODaTitulo::QrCode()
{
    if (FQrCode.emv.isEmpty()) {
        const TDODaBoletoTituloRet& ret = FRetornoWeb.DadosRet.TituloRet;
        FQrCode.emv = ret.emv;
        FQrCode.url = ret.url;
        FQrCode.txId = ret.txId;
    }
    return FQrCode;
}

bool TDODaTitulo::CarregaLogoEmp(QString& path) const
{
    if (ArquivoLogoEmp.isEmpty() || !QFileInfo::exists(ArquivoLogoEmp))
        return false;
    path = ArquivoLogoEmp;
    return true;
}

// ---------------------------------------------------------------- payee

void TDODaCedenteWS::SetClientID(const QString& value) { if (value != FClientID) FClientID = value; }
void TDODaCedenteWS::SetClientSecret(const QString& value) { if (value != FClientSecret) FClientSecret = value; }
void TDODaCedenteWS::SetKeyUser(const QString& value) { if (value != FKeyUser) FKeyUser = value; }
void TDODaCedenteWS::SetScope(const QString& value) { if (value != FScope) FScope = value; }

namespace {

QString PadNumero(const QString& value, int largura)
{
    qint64 numero = 0;
    if (StrIsInteger(value, &numero) && numero > 0)
        return IntToStrZero(numero, largura);
    return value;
}

} // namespace

void TDODaCedente::SetAgencia(const QString& value)
{
    if (value == FAgencia)
        return;
    FAgencia = PadNumero(value, FDODaBoleto->Banco().TamanhoAgencia());
}

void TDODaCedente::SetConta(const QString& value)
{
    if (value == FConta)
        return;
    FConta = PadNumero(value, FDODaBoleto->Banco().TamanhoConta());
}

void TDODaCedente::SetCNPJCPF(const QString& value)
{
    if (value == FCNPJCPF)
        return;
    QString documento = OnlyAlphaNum(value);
    if (documento.isEmpty()) {
        FCNPJCPF.clear();
        return;
    }
    const bool cpf = TipoInscricao == TDODaPessoaCedente::pFisica || documento.size() == 11;
    if (cpf) {
        documento = documento.right(11);
        ValidarCPF(documento);
        FCNPJCPF = FormatarCPF(documento);
    } else {
        documento = documento.right(14);
        ValidarCNPJ(documento);
        FCNPJCPF = FormatarCNPJ(documento);
    }
}

// ---------------------------------------------------------------- web service

bool TDODaWebService::Enviar()
{
    throw EDODaBoleto(QStringLiteral("Método Enviar não implementado no DODaBoleto!"));
}

void TDODaWebService::SetCertificado(const QString& value)
{
    FCertificado = value;
    ArquivoCRT.clear();
}

void TDODaWebService::SetChavePrivada(const QString& value)
{
    FChavePrivada = value;
    ArquivoKEY.clear();
}

// ---------------------------------------------------------------- bank facade

TDODaBanco::TDODaBanco(TDODaBoleto* AOwner) : FDODaBoleto(AOwner)
{
    if (!FDODaBoleto)
        throw EDODaBoleto(QStringLiteral("Aowner deve ser do tipo TDODaBoleto"));
    FBancoClass = std::make_unique<TDODaBancoClass>(this);
}

TDODaBanco::~TDODaBanco() = default;

int TDODaBanco::Numero() const { return FBancoClass->Numero; }
int TDODaBanco::Digito() const { return FBancoClass->Digito; }
QString TDODaBanco::Nome() const { return FBancoClass->Nome; }
int TDODaBanco::TamanhoMaximoNossoNum() const { return FBancoClass->TamanhoMaximoNossoNum; }
void TDODaBanco::SetTamanhoMaximoNossoNum(int value) { FBancoClass->TamanhoMaximoNossoNum = value; }
QStringList TDODaBanco::OrientacoesBanco() const { return FBancoClass->OrientacoesBanco; }
void TDODaBanco::SetOrientacoesBanco(const QStringList& value) { FBancoClass->OrientacoesBanco = value; }
int TDODaBanco::NumeroCorrespondente() const { return FBancoClass->NumeroCorrespondente; }
int TDODaBanco::LayoutVersaoArquivo() const { return FBancoClass->LayoutVersaoArquivo; }
void TDODaBanco::SetLayoutVersaoArquivo(int value) { FBancoClass->LayoutVersaoArquivo = value; }
int TDODaBanco::LayoutVersaoLote() const { return FBancoClass->LayoutVersaoLote; }
void TDODaBanco::SetLayoutVersaoLote(int value) { FBancoClass->LayoutVersaoLote = value; }
int TDODaBanco::CasasDecimaisMoraJuros() const { return FBancoClass->CasasDecimaisMoraJuros; }
void TDODaBanco::SetCasasDecimaisMoraJuros(int value) { FBancoClass->CasasDecimaisMoraJuros = value; }
QString TDODaBanco::DensidadeGravacao() const { return FBancoClass->DensidadeGravacao; }
void TDODaBanco::SetDensidadeGravacao(const QString& value) { FBancoClass->DensidadeGravacao = value; }
int TDODaBanco::TamanhoAgencia() const { return FBancoClass->TamanhoAgencia; }
int TDODaBanco::TamanhoConta() const { return FBancoClass->TamanhoConta; }
int TDODaBanco::TamanhoCarteira() const { return FBancoClass->TamanhoCarteira; }
QString TDODaBanco::CodigosMoraAceitos() const { return FBancoClass->CodigosMoraAceitos; }

QString TDODaBanco::LocalPagamento()
{
    if (FLocalPagamento.isEmpty() && !FDODaBoleto->IsDesigning())
        FLocalPagamento = FBancoClass->TextoLocalPagamento();
    return FLocalPagamento;
}

void TDODaBanco::SetLocalPagamento(const QString& value)
{
    FLocalPagamento = TrimRightCtrl(value);
}

void TDODaBanco::SetBancoClass(std::unique_ptr<TDODaBancoClass> layout)
{
    if (!layout)
        throw EDODaBoleto(QStringLiteral("Layout de banco não informado"));
    FBancoClass = std::move(layout);
}

void TDODaBanco::SetTipoCobranca(TDODaTipoCobranca value)
{
    if (value == FTipoCobranca)
        return;
    if (FLocalPagamento == FBancoClass->TextoLocalPagamento())
        FLocalPagamento.clear();
    // Should a layout fail to build, the facade keeps a bare layout and its old kind.
    FBancoClass = std::make_unique<TDODaBancoClass>(this);
    FBancoClass = CriarBancoClass(value, this);
    FTipoCobranca = value;
    if (FDODaBoleto->OnQuandoAlterarBanco)
        FDODaBoleto->OnQuandoAlterarBanco(this);
}

QString TDODaBanco::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) const
{
    return FBancoClass->DescricaoTipoOcorrencia(tipo);
}

QString TDODaBanco::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo) const
{
    return FBancoClass->DescricaoMotivoRejeicao(tipo, motivo);
}

QString TDODaBanco::DescricaoTipoAlteracaoOutrosDados(int tipo) const
{
    return FBancoClass->DescricaoTipoAlteracaoOutrosDados(tipo);
}

QString TDODaBanco::CodigoTipoAlteracaoOutrosDados(int tipo) const
{
    return FBancoClass->CodigoTipoAlteracaoOutrosDados(tipo);
}

int TDODaBanco::AjustarNossoNumero(const QString& carteira, const QString& nossoNumero, const QString& convenio) const
{
    return FBancoClass->AjustarNossoNumero(carteira, nossoNumero, convenio);
}

// A barcode is 44 digits whatever the layout builds it from: one made of an empty or short field
// (the payee's agency, account or operation left blank) would be read by no bank, so it is refused
// rather than printed.
QString TDODaBanco::CodigoBarras44(const TDODaTitulo& titulo) const
{
    const QString codigo = FBancoClass->CodigoBarras44(titulo);
    if (codigo.size() != 44 || OnlyNumber(codigo) != codigo)
        throw EDODaBoleto(QStringLiteral("O código de barras do banco %1 - %2 tem de ter 44 dígitos: \"%3\" "
                                         "(confira agência, conta, convênio e operação do cedente)")
                              .arg(IntToStrZero(Numero(), 3), Nome(), codigo));
    return codigo;
}

QString TDODaBanco::LinhaDigitavel(const QString& codigoBarras, const TDODaTitulo& titulo) const
{
    return FBancoClass->LinhaDigitavel(codigoBarras, &titulo);
}

QString TDODaBanco::NossoNumeroFormatado(TDODaTitulo& titulo) const { return FBancoClass->NossoNumeroFormatado(titulo); }

QString TDODaBanco::AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) const
{
    return FBancoClass->AgenciaCodigoCedenteFormatado(titulo);
}

QString TDODaBanco::CarteiraFormatada(const TDODaTitulo& titulo) const { return FBancoClass->CarteiraFormatada(titulo); }

void TDODaBanco::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) const
{
    FBancoClass->GerarHeaderRemessaCNAB400(numeroRemessa, linhas);
}

void TDODaBanco::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) const
{
    FBancoClass->GerarDetalheRemessaCNAB400(titulo, linhas);
}

void TDODaBanco::GerarTrailerRemessaCNAB400(QStringList& linhas) const { FBancoClass->GerarTrailerRemessaCNAB400(linhas); }

QString TDODaBanco::GerarHeaderRemessaCNAB240(int numeroRemessa) const
{
    return FBancoClass->GerarHeaderRemessaCNAB240(numeroRemessa);
}

QString TDODaBanco::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo) const
{
    return FBancoClass->GerarDetalheRemessaCNAB240(titulo);
}

QString TDODaBanco::GerarTrailerRemessaCNAB240(QStringList& linhas) const
{
    return FBancoClass->GerarTrailerRemessaCNAB240(linhas);
}

void TDODaBanco::LerArquivoRetornoCNAB400(const QStringList& linhas) const { FBancoClass->LerArquivoRetornoCNAB400(linhas); }
void TDODaBanco::LerArquivoRetornoCNAB240(const QStringList& linhas) const { FBancoClass->LerArquivoRetornoCNAB240(linhas); }
QString TDODaBanco::NomeArquivoRemessa() const { return FBancoClass->NomeArquivoRemessa(); }

// ---------------------------------------------------------------- slip component

TDODaBoleto::TDODaBoleto()
{
    FBanco = std::make_unique<TDODaBanco>(this);
    FCedente = std::make_unique<TDODaCedente>(this);
}

TDODaBoleto::~TDODaBoleto()
{
    SetDODaBoletoFC(nullptr);
    FListadeBoletos.clear();
}

void TDODaBoleto::SetDODaBoletoFC(TDODaBoletoFCClass* value)
{
    if (value == FDODaBoletoFC) return;
    TDODaBoletoFCClass* antigo = FDODaBoletoFC;
    FDODaBoletoFC = value;
    if (antigo && antigo->DODaBoleto() == this) antigo->SetDODaBoleto(nullptr);
    if (value) value->SetDODaBoleto(this);
}

void TDODaBoleto::Imprimir()
{
    if (!FDODaBoletoFC) throw EDODaBoleto(QStringLiteral("Nenhum componente \"DODaBoletoFC\" associado"));
    if (Banco().Numero() == 0) throw EDODaBoleto(QStringLiteral("Banco não definido, impossivel listar boleto"));
    ChecarDadosObrigatorios();
    FDODaBoletoFC->Imprimir();
}

TDODaTitulo& TDODaBoleto::AdicionarTitulo()
{
    FListadeBoletos.push_back(std::make_unique<TDODaTitulo>(this));
    return *FListadeBoletos.back();
}

TDODaTipoCobranca TDODaBoleto::GetTipoCobranca(int NumeroBanco, const QString& Carteira)
{
    auto carteira = [&Carteira]() {
        bool ok = false;
        const int value = Carteira.trimmed().toInt(&ok);
        if (!ok)
            throw platform::Exception(QStringLiteral("'%1' is not a valid integer value").arg(Carteira));
        return value;
    };
    switch (NumeroBanco) {
    case 1: return TDODaTipoCobranca::cobBancoDoBrasil;
    case 3: return TDODaTipoCobranca::cobBancoDaAmazonia;
    case 4: return TDODaTipoCobranca::cobBancoDoNordeste;
    case 8: return TDODaTipoCobranca::cobSantander;
    case 33: return TDODaTipoCobranca::cobSantander;
    case 353: return TDODaTipoCobranca::cobSantander;
    case 21: return TDODaTipoCobranca::cobBanestes;
    case 25: return TDODaTipoCobranca::cobBancoAlfa;
    case 41: return TDODaTipoCobranca::cobBanrisul;
    case 47: return TDODaTipoCobranca::cobBanese;
    case 70: return TDODaTipoCobranca::cobBRB;
    case 77: return TDODaTipoCobranca::cobBancoInter;
    case 84: return TDODaTipoCobranca::cobUniprimeNortePR;
    case 85: return TDODaTipoCobranca::cobBancoCECRED;
    case 89: return TDODaTipoCobranca::cobBancoCredisan;
    case 91: return TDODaTipoCobranca::cobUnicredRS;
    case 97: return TDODaTipoCobranca::cobCrediSIS;
    case 99: return TDODaTipoCobranca::cobUniprime;
    case 104: return TDODaTipoCobranca::cobCaixaEconomica;
    case 107: return TDODaTipoCobranca::cobBancoBocomBBM;
    case 133: return TDODaTipoCobranca::cobBancoCresol;
    case 136: return TDODaTipoCobranca::cobUnicredES;
    case 174: return TDODaTipoCobranca::cobBancoPefisa;
    case 208: return TDODaTipoCobranca::cobBTGPactual;
    case 212: return TDODaTipoCobranca::cobBancoOriginal;
    case 218: return TDODaTipoCobranca::cobBS2;
    case 224: return TDODaTipoCobranca::cobBancoFibra;
    case 237: return TDODaTipoCobranca::cobBradesco;
    case 246: return TDODaTipoCobranca::cobBancoABCBrasil;
    case 274: return TDODaTipoCobranca::cobMoneyPlus;
    case 310: return TDODaTipoCobranca::cobBancoVortx;
    case 322: return TDODaTipoCobranca::cobBancoSulcredi;
    case 329: return TDODaTipoCobranca::cobBancoQITechSCD;
    case 336: return TDODaTipoCobranca::cobBancoC6;
    case 341: return TDODaTipoCobranca::cobItau;
    case 389: return TDODaTipoCobranca::cobBancoMercantil;
    case 399: return TDODaTipoCobranca::cobHSBC;
    case 403: return TDODaTipoCobranca::cobBancoCora;
    case 422: return TDODaTipoCobranca::cobBancoSafra;
    case 457: return TDODaTipoCobranca::cobBancoUY3;
    case 461: return TDODaTipoCobranca::cobBancoAsaas;
    case 604: return TDODaTipoCobranca::cobBancoIndustrialBrasil;
    case 633: return TDODaTipoCobranca::cobBancoRendimento;
    case 655: return TDODaTipoCobranca::cobBancoVotorantim;
    case 707: return TDODaTipoCobranca::cobDaycoval;
    case 745: return TDODaTipoCobranca::cobCitiBank;
    case 748: return TDODaTipoCobranca::cobSicred;
    case 756: return TDODaTipoCobranca::cobBancoob;
    case 637:
        switch (carteira()) {
        case 109: return TDODaTipoCobranca::cobBancoSofisaItau;
        case 121: return TDODaTipoCobranca::cobBancoSofisa;
        default: return TDODaTipoCobranca::cobBancoSofisaSantander;
        }
    case 643:
        return carteira() == 9 ? TDODaTipoCobranca::cobBancoPineBradesco : TDODaTipoCobranca::cobBancoPine;
    default:
        throw EDODaBoleto(QStringLiteral("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: ")
                          + QString::number(NumeroBanco));
    }
}

// ---------------------------------------------------------------- remittance and return files

void TDODaBoleto::ChecarDadosObrigatorios()
{
    TDODaBancoClass& layout = FBanco->BancoClass();
    layout.ValidarNomeCedente();
    layout.ValidarConta();
    layout.ValidarDigitoConta();
    layout.ValidarAgencia();
    layout.ValidarDigitoAgencia();
}

QString TDODaBoleto::GerarRemessa(int NumeroRemessa)
{
    if (FListadeBoletos.empty())
        throw EDODaBoleto(QStringLiteral("Lista de Boletos está vazia"));
    ChecarDadosObrigatorios();
    if (DirArqRemessa.trimmed().isEmpty() || !QDir().mkpath(DirArqRemessa) || !QFileInfo(DirArqRemessa).isDir())
        throw EDODaBoleto(QStringLiteral("Diretório inválido:\r\n") + DirArqRemessa);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QString nome = GerarRemessaStream(NumeroRemessa, buffer);
    if (nome.isEmpty())
        return nome;
    // Written beside the target and renamed over it: a failure never leaves half a file.
    QSaveFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(buffer.data()) != buffer.data().size()
        || !arquivo.commit())
        throw EDODaBoleto(QStringLiteral("Erro ao gravar o arquivo de remessa:\r\n") + nome + QStringLiteral("\r\n")
                          + arquivo.errorString());
    return nome;
}

QString TDODaBoleto::GerarRemessaStream(int NumeroRemessa, QIODevice& Stream)
{
    if (FListadeBoletos.empty())
        throw EDODaBoleto(QStringLiteral("Lista de Boletos está vazia"));
    ChecarDadosObrigatorios();

    if (FBanco->Numero() == 77) {
        NumeroArquivo = NumeroRemessa;
        NomeArqRemessa.clear();
    }
    const QString nome = NomeArqRemessa.isEmpty() ? FBanco->NomeArquivoRemessa()
                                                  : QDir(DirArqRemessa).filePath(NomeArqRemessa);

    QStringList linhas;
    if (LayoutRemessa == TDODaLayoutRemessa::c400) {
        FBanco->GerarHeaderRemessaCNAB400(NumeroRemessa, linhas);
        for (const auto& titulo : FListadeBoletos)
            FBanco->GerarDetalheRemessaCNAB400(*titulo, linhas);
        FBanco->GerarTrailerRemessaCNAB400(linhas);
    } else {
        linhas.append(FBanco->GerarHeaderRemessaCNAB240(NumeroRemessa));
        for (const auto& titulo : FListadeBoletos)
            linhas.append(FBanco->GerarDetalheRemessaCNAB240(*titulo));
        linhas.append(FBanco->GerarTrailerRemessaCNAB240(linhas));
    }

    // Records returned with embedded breaks become lines of their own. Each line is composed,
    // stripped of accents when so set, and must give exactly its width in single bytes.
    const bool cnab400 = LayoutRemessa == TDODaLayoutRemessa::c400;
    // Room for the whole file at once: a reserved buffer that overflows grows by what each append
    // needs, copying the file again and again (records of 444 columns, or several segments in one).
    qsizetype tamanho = 0;
    for (const QString& l : linhas)
        tamanho += l.size() + 2 + l.count(u'\n');
    QByteArray bytes;
    bytes.reserve(tamanho);
    qsizetype numero = 0;
    auto gravar = [&](QStringView l) {
        ++numero;
        bool ascii = true;
        for (const QChar c : l)
            if (c.unicode() >= 0x80) {
                ascii = false;
                break;
            }
        const qsizetype inicio = bytes.size();
        if (ascii) {
            // Plain text is its own single-byte form: copied straight into the file.
            bytes.resize(inicio + l.size());
            char* destino = bytes.data() + inicio;
            for (const QChar c : l)
                *destino++ = static_cast<char>(c.unicode());
        } else {
            QString linha = TextoComposto(l.toString());
            if (RemoveAcentosArqRemessa)
                linha = TiraAcentos(linha);
            bytes += platform::ToCp1252(linha);
        }
        const qsizetype largura = bytes.size() - inicio;
        // CNAB 400 records carry 44 columns more with an invoice key, and some banks' details 310 more.
        const bool larguraOk = cnab400 ? (largura == 400 || largura == 444 || largura == 710) : largura == 240;
        if (!larguraOk)
            throw EDODaBoleto(QStringLiteral("Linha %1 da remessa com %2 caracteres: o layout %3 pede %4.")
                                  .arg(numero)
                                  .arg(largura)
                                  .arg(cnab400 ? QStringLiteral("CNAB400") : QStringLiteral("CNAB240"),
                                       cnab400 ? QStringLiteral("400") : QStringLiteral("240")));
        bytes += "\r\n";
    };
    // A record may carry several lines (CR, LF or CR LF between them); the piece after the last
    // break is a line too, even when empty, so a stray break is caught by the width check.
    for (const QString& registro : linhas) {
        const QStringView texto(registro);
        const qsizetype n = texto.size();
        qsizetype inicio = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = texto[i];
            if (c != u'\r' && c != u'\n')
                continue;
            gravar(texto.sliced(inicio, i - inicio));
            if (c == u'\r' && i + 1 < n && texto[i + 1] == u'\n')
                ++i;
            inicio = i + 1;
        }
        gravar(texto.sliced(inicio));
    }
    if (Stream.write(bytes) != bytes.size())
        throw EDODaBoleto(QStringLiteral("Erro ao gravar a remessa: ") + Stream.errorString());
    return nome;
}

namespace {

QString ArquivoVazio(const QString& nome)
{
    return QStringLiteral("O Arquivo de Retorno (") + nome + QStringLiteral(")\r\nestá vazio.\r\n Não há dados para processar");
}

QString ArquivoGrande(const QString& nome)
{
    return QStringLiteral("O Arquivo de Retorno (") + nome + QStringLiteral(")\r\nexcede o tamanho máximo de %1 MB.")
                                                             .arg(TDODaBoleto::TamanhoMaximoRetorno / (1024 * 1024));
}

// Bank files are single-byte (Windows-1252). The encoding is chosen over the whole file: a file
// that is valid UTF-8 and holds some byte above 127 is read as UTF-8 and brought to the same
// one-character-per-byte text, so a plain-ASCII header decides nothing about the details.
QString TextoRetorno(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    bool ascii = true;
    for (const char b : view)
        if (static_cast<unsigned char>(b) >= 0x80) {
            ascii = false;
            break;
        }
    if (!ascii) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString texto = utf8.decode(view);
        if (!utf8.hasError())
            return TextoUmByte(texto);
    }
    return platform::FromCp1252(bytes);
}

} // namespace

// The closing record of a return file: the trailer must end the file and count what stands before
// it, and every record type must fit its place. A file cut short or with a record lost or damaged
// is refused before any slip is read from it.
void TDODaBoleto::ConferirFechamentoRetorno(const QStringList& linhas, const QString& nome) const
{
    const TDODaFechamentoRetorno regra = FBanco->BancoClass().FechamentoRetorno(LayoutRemessa);
    const bool c240 = LayoutRemessa == TDODaLayoutRemessa::c240;
    const int colunaTipo = c240 ? 8 : 1;
    auto erro = [&nome](const QString& texto) { return EDODaBoleto(nome + QStringLiteral("\r\n") + texto); };

    // The records and the file line each stands on; blank lines count for nothing.
    QList<qsizetype> registros;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (!TrimCtrl(linhas.at(i)).isEmpty())
            registros << i;
    auto tipo = [&](qsizetype r) { return linhas.at(registros.at(r)).mid(colunaTipo - 1, 1); };
    auto numero = [&](qsizetype r, int inicio, int fim, bool& ok) {
        const QString campo = linhas.at(registros.at(r)).mid(inicio - 1, fim - inicio + 1);
        ok = !campo.trimmed().isEmpty() && OnlyNumber(campo) == campo;
        return ok ? campo.toLongLong() : 0;
    };

    const qsizetype total = registros.size();
    if (total < 2 || tipo(total - 1) != QLatin1String("9"))
        throw EDODaBoleto(NomeArqRetorno + QStringLiteral(": a última linha não é o trailer do arquivo de retorno"));

    qsizetype lotes = 0, inicioLote = -1;
    for (qsizetype r = 1; r < total - 1; ++r) {
        const QString t = tipo(r);
        const qsizetype linha = registros.at(r) + 1;
        if (!c240) {
            if (!regra.TiposDetalhe.contains(t) || t.isEmpty())
                throw erro(QStringLiteral("Linha %1: tipo de registro \"%2\" inválido.").arg(linha).arg(t));
            continue;
        }
        // A lot opens with its header (or, in a file without lot headers, with its first
        // detail) and closes with its trailer, which counts the lot's records. The file
        // trailer's record count guards a lot that ends without its own trailer.
        if (t == QLatin1String("1") || (inicioLote < 0 && (t == QLatin1String("3") || t == QLatin1String("5")))) {
            inicioLote = r;
            ++lotes;
        } else if (t != QLatin1String("3") && t != QLatin1String("5")) {
            throw erro(QStringLiteral("Linha %1: tipo de registro \"%2\" inválido.").arg(linha).arg(t));
        }
        if (t == QLatin1String("5")) {
            bool ok = false;
            const qint64 contados = numero(r, 18, 23, ok);
            if (!ok || contados != r - inicioLote + 1)
                throw erro(QStringLiteral("Linha %1: o trailer do lote conta %2 registros, mas o lote tem %3.")
                               .arg(linha)
                               .arg(ok ? QString::number(contados) : QStringLiteral("?"))
                               .arg(r - inicioLote + 1));
            inicioLote = -1;
        }
    }
    bool ok = false;
    const qint64 contados = numero(total - 1, regra.ContagemInicio, regra.ContagemFim, ok);
    if (!ok || contados != total)
        throw erro(QStringLiteral("O trailer do arquivo conta %1 registros, mas o arquivo tem %2: "
                                  "arquivo de retorno incompleto ou alterado.")
                       .arg(ok ? QString::number(contados) : QStringLiteral("?"))
                       .arg(total));
    if (c240) {
        const qint64 lotesContados = numero(total - 1, 18, 23, ok);
        if (!ok || lotesContados != lotes)
            throw erro(QStringLiteral("O trailer do arquivo conta %1 lotes, mas o arquivo tem %2.")
                           .arg(ok ? QString::number(lotesContados) : QStringLiteral("?"))
                           .arg(lotes));
    }
}

void TDODaBoleto::LerRetorno(QIODevice* Stream)
{
    QByteArray bytes;
    QString nome;
    if (Stream) {
        nome = QStringLiteral("Stream de Retorno");
        if (!Stream->isSequential()) {
            if (Stream->size() > TamanhoMaximoRetorno)
                throw EDODaBoleto(ArquivoGrande(nome));
            Stream->seek(0);
        }
        bytes = LerAte(*Stream, TamanhoMaximoRetorno);
        if (bytes.size() > TamanhoMaximoRetorno)
            throw EDODaBoleto(ArquivoGrande(nome));
    } else {
        if (NomeArqRetorno.isEmpty())
            throw EDODaBoleto(QStringLiteral("NomeArqRetorno deve ser informado."));
        QString caminho = NomeArqRetorno;
        if (!QFileInfo::exists(caminho))
            caminho = QDir(DirArqRetorno).filePath(NomeArqRetorno);
        const QFileInfo info(caminho);
        if (!info.isFile())
            throw EDODaBoleto(QStringLiteral("Arquivo não encontrado:\r\n") + caminho);
        if (info.size() > TamanhoMaximoRetorno)
            throw EDODaBoleto(ArquivoGrande(caminho));
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw EDODaBoleto(QStringLiteral("Arquivo não encontrado:\r\n") + caminho);
        bytes = LerAte(arquivo, TamanhoMaximoRetorno);
        if (bytes.size() > TamanhoMaximoRetorno)
            throw EDODaBoleto(ArquivoGrande(caminho));
        nome = caminho;
    }

    const QStringList linhas = TextoParaLinhas(TextoRetorno(bytes));
    if (linhas.isEmpty())
        throw EDODaBoleto(ArquivoVazio(nome));

    const QString& primeira = linhas.first();
    QString bancoArquivo;
    if (primeira.size() == 240) {
        if (Copy(primeira, 143, 1) != QLatin1String("2"))
            throw EDODaBoleto(nome + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240 válido."));
        bancoArquivo = Copy(primeira, 1, 3);
        LayoutRemessa = TDODaLayoutRemessa::c240;
    } else if (primeira.size() == 400) {
        if (Copy(primeira, 1, 9) != QLatin1String("02RETORNO"))
            throw EDODaBoleto(nome + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400 válido."));
        bancoArquivo = Copy(primeira, 77, 3);
        LayoutRemessa = TDODaLayoutRemessa::c400;
    } else {
        throw EDODaBoleto(nome + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança CNAB240 ou CNAB400. "
                                                "Tamanho da linha inesperado."));
    }
    // Every record has the width of the first: a shorter or longer one would shift every column.
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        if (linha.size() != primeira.size() && !TrimCtrl(linha).isEmpty())
            throw EDODaBoleto(nome + QStringLiteral("\r\nLinha %1 com %2 caracteres: o arquivo CNAB%3 pede %3.")
                                         .arg(i + 1)
                                         .arg(linha.size())
                                         .arg(primeira.size()));
    }

    if (bancoArquivo != IntToStrZero(FBanco->Numero(), 3)
        && bancoArquivo != IntToStrZero(FBanco->NumeroCorrespondente(), 3)) {
        if (!LeCedenteRetorno)
            throw EDODaBoleto(QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
        const QString carteira = (bancoArquivo == QLatin1String("637") && linhas.size() > 1)
                                     ? Copy(linhas.at(1), 83, 3)
                                     : QStringLiteral("0");
        FBanco->SetTipoCobranca(GetTipoCobranca(StrToIntDef(bancoArquivo, 0), carteira));
    }

    ConferirFechamentoRetorno(linhas, nome);

    // The layout reads into an empty list; a file it refuses or fails on leaves the slips the
    // component held before, not a half-read list.
    std::vector<std::unique_ptr<TDODaTitulo>> anteriores;
    anteriores.swap(FListadeBoletos);
    try {
        if (LayoutRemessa == TDODaLayoutRemessa::c240)
            FBanco->LerArquivoRetornoCNAB240(linhas);
        else
            FBanco->LerArquivoRetornoCNAB400(linhas);
    } catch (...) {
        FListadeBoletos.swap(anteriores);
        throw;
    }
}

} // namespace doda
