#include "DODaBancoClass.h"

#include "DODaBoleto.h"
#include "DODaRegistroCNAB.h"

#include "platform/base/FormatSettings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace doda {

using namespace DODaBoletoUtil;

namespace {

// The base of the due-date factor.
const QDate kDataBaseFator(2000, 7, 3);

const platform::TFormatSettings& Formatos()
{
    static const platform::TFormatSettings fs = platform::TFormatSettings::Brazilian();
    return fs;
}

// A date in a Pascal pattern ("ddmmyy", "ddmmyyyy").
QString FormatarData(const QString& formato, const QDate& data)
{
    return platform::FormatDateTime(formato, QDateTime(data, QTime(0, 0)), Formatos());
}

QString FormatarData(const QString& formato, const QDateTime& data)
{
    return platform::FormatDateTime(formato, data, Formatos());
}

// Upper-cases only the letters a to z, as the bank files want.
QString UpperAZ(QString text)
{
    for (QChar& c : text)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return text;
}

// Whole days from one date to another.
qint64 ClassDiasEntre(const QDate& de, const QDate& ate)
{
    return de.daysTo(ate);
}

// The date of day, month and year texts; null when they form no date. Two-digit years are this century.
QDate ClassDataDe(const QString& dia, const QString& mes, const QString& ano)
{
    bool okD = false, okM = false, okA = false;
    const int d = dia.toInt(&okD);
    const int m = mes.toInt(&okM);
    int a = ano.toInt(&okA);
    if (!okD || !okM || !okA)
        return QDate();
    if (ano.size() <= 2)
        a += 2000;
    const QDate data(a, m, d);
    return data.isValid() ? data : QDate();
}

// DD/MM/YYYY; null when the text is not such a date.
QDate LerDataBarras(const QString& text)
{
    if (text.size() != 10 || text.at(2) != u'/' || text.at(5) != u'/')
        return QDate();
    return ClassDataDe(text.mid(0, 2), text.mid(3, 2), text.mid(6, 4));
}

void ClassAdicionarMotivo(TDODaTitulo& titulo, const QString& codigo, const QString& descricao)
{
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao);
}

} // namespace

TDODaBancoClass::TDODaBancoClass(TDODaBanco* AOwner) : DODaBanco(AOwner) {}

TDODaBancoClass::~TDODaBancoClass() = default;

QString TDODaBancoClass::PadLeft(const QString& text, int width, QChar fill) const
{
    const bool semAcentos = DODaBanco && DODaBanco->DODaBoleto() && DODaBanco->DODaBoleto()->RemoveAcentosArqRemessa;
    return doda::PadLeft(TextoUmByte(text, semAcentos), width, fill);
}

QString TDODaBancoClass::PadRight(const QString& text, int width, QChar fill) const
{
    const bool semAcentos = DODaBanco && DODaBanco->DODaBoleto() && DODaBanco->DODaBoleto()->RemoveAcentosArqRemessa;
    return doda::PadRight(TextoUmByte(text, semAcentos), width, fill);
}

TDODaRegistroCNAB TDODaBancoClass::Registro(const QString& nome, int largura) const
{
    const bool semAcentos = DODaBanco && DODaBanco->DODaBoleto() && DODaBanco->DODaBoleto()->RemoveAcentosArqRemessa;
    return TDODaRegistroCNAB(nome, largura, [semAcentos](const QString& texto) { return TextoUmByte(texto, semAcentos); });
}

TDODaBoleto& TDODaBancoClass::Boleto() const
{
    if (!DODaBanco || !DODaBanco->DODaBoleto())
        throw EDODaBoleto(QStringLiteral("Banco não definido"));
    return *DODaBanco->DODaBoleto();
}

TDODaCedente& TDODaBancoClass::Cedente() const
{
    return Boleto().Cedente();
}

bool TDODaBancoClass::IsCNAB240() const
{
    return DODaBanco && DODaBanco->DODaBoleto()
           && DODaBanco->DODaBoleto()->LayoutRemessa == TDODaLayoutRemessa::c240;
}

QString TDODaBancoClass::TextoLocalPagamento()
{
    return QStringLiteral("Pagar preferencialmente nas agencias do %1").arg(Nome);
}

QString TDODaBancoClass::CalcularDigitoModulo11(const QString& digitos)
{
    CalcDigito.Reset();
    CalcDigito.Documento = digitos;
    CalcDigito.Calcular();
    const int d = CalcDigito.DigitoFinal();
    return (d == 0 || d > 9) ? QStringLiteral("1") : QString::number(d);
}

QString TDODaBancoClass::CalcularFatorVencimento(const QDate& dataVencimento)
{
    if (!dataVencimento.isValid())
        return QStringLiteral("0000");
    const long long dias = kDataBaseFator.daysTo(dataVencimento);
    const long long fator = dias % 9000 + 1000; // C++ remainder keeps the sign of the count
    return fator > 0 ? IntToStrZero(fator, 4) : QStringLiteral("0000");
}

QString TDODaBancoClass::FormatarValorMoraJuros(int tamanho, const TDODaTitulo& titulo)
{
    const double valor = titulo.ValorMoraJuros * std::pow(10.0, CasasDecimaisMoraJuros);
    return IntToStrZero(RoundToEven(valor), tamanho);
}

QString TDODaBancoClass::MontarTextoCalculoNossoNumero(TDODaTitulo& titulo)
{
    return titulo.Carteira() + titulo.NossoNumero();
}

QString TDODaBancoClass::FormatarDigitoNossoNumero()
{
    return QString::number(CalcDigito.DigitoFinal());
}

QString TDODaBancoClass::MontarCampoLivre(const TDODaTitulo&)
{
    return QString();
}

void TDODaBancoClass::MontarNossoNumeroComDigito(TDODaTitulo& titulo, QString& nossoNumero, QString& digito)
{
    nossoNumero = QStringLiteral("0");
    digito = QStringLiteral("0");
    if (Cedente().ResponEmissao == TDODaResponEmissao::tbBancoEmite) {
        const int tamanho = AjustarNossoNumero(titulo.Carteira(), titulo.NossoNumero(), QString());
        nossoNumero = QString(tamanho, u'0');
        return;
    }
    nossoNumero = titulo.NossoNumero();
    if (!nossoNumero.isEmpty())
        digito = CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoClass::GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia)
{
    if (titulo.Mensagem.size() < 2)
        return QString();
    auto linha = [&titulo](int indice) {
        return indice < titulo.Mensagem.size() ? TiraAcentos(titulo.Mensagem.at(indice)) : QString();
    };
    const TDODaCedente& cedente = Cedente();
    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);
    TDODaRegistroCNAB r = Registro(QStringLiteral("Mensagem CNAB 400"), 400);
    r.Fixo(1, 1, QStringLiteral("2"), QStringLiteral("Tipo de registro"))
        .Alfa(2, 81, linha(1), QStringLiteral("Mensagem 2"))
        .Alfa(82, 161, linha(2), QStringLiteral("Mensagem 3"))
        .Alfa(162, 241, linha(3), QStringLiteral("Mensagem 4"))
        .Alfa(242, 321, linha(4), QStringLiteral("Mensagem 5"))
        .Zeros(322, 327)
        .Zeros(328, 340)
        .Zeros(341, 346)
        .Zeros(347, 359)
        .Brancos(360, 366)
        .Num(367, 369, StrToIntDef(titulo.Carteira().trimmed(), 0), QStringLiteral("Carteira"))
        .Num(370, 374, StrToIntDef(OnlyNumber(cedente.Agencia()), 0), QStringLiteral("Agência"))
        .Num(375, 381, StrToIntDef(OnlyNumber(cedente.Conta()), 0), QStringLiteral("Conta"))
        .Fixo(382, 394, cedente.ContaDigito + nossoNumero + digito,
              QStringLiteral("Dígito da conta, nosso número e dígito"))
        .Num(395, 400, sequencia + 1, QStringLiteral("Sequência do registro"));
    return r.Texto();
}

QString TDODaBancoClass::CodigoEspecieDocumento(const TDODaTitulo& titulo)
{
    const QString especie = titulo.EspecieDoc.trimmed().toUpper();
    if (IsCNAB240()) {
        static const char* const keys240[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE",
                                              "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS", "RC", "FAT",
                                              "ND", "AP", "ME", "PC", "NF", "DD", "CPR"};
        for (int i = 0; i < int(std::size(keys240)); ++i)
            if (especie == QLatin1String(keys240[i]))
                return IntToStrZero(i + 1, 2);
        return QStringLiteral("99");
    }
    static const struct {
        const char* key;
        const char* code;
    } table400[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"REC", "05"},
                    {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"BDP", "32"}, {"OU", "99"}};
    for (const auto& e : table400)
        if (especie == QLatin1String(e.key))
            return QLatin1String(e.code);
    return titulo.EspecieDoc;
}

QString TDODaBancoClass::CodigoTipoPessoaSacado(const TDODaTitulo& titulo)
{
    switch (titulo.Sacado().Pessoa) {
    case TDODaPessoa::pFisica: return QStringLiteral("01");
    case TDODaPessoa::pJuridica: return QStringLiteral("02");
    default: return QStringLiteral("99");
    }
}

QString TDODaBancoClass::CodigoTipoPessoaAvalista(const TDODaTitulo& titulo)
{
    switch (titulo.Sacado().SacadoAvalista().Pessoa) {
    case TDODaPessoa::pFisica: return QStringLiteral("1");
    case TDODaPessoa::pJuridica: return QStringLiteral("2");
    case TDODaPessoa::pOutras: return QStringLiteral("9");
    default: return QStringLiteral("0");
    }
}

QString TDODaBancoClass::CodigoEmissorBoleto(const TDODaTitulo& titulo)
{
    return titulo.EmissaoBanco ? QStringLiteral("1") : QStringLiteral("2");
}

QString TDODaBancoClass::CodigoInstrucoesProtestoBaixa(const TDODaTitulo& titulo)
{
    const QDate vencimento = titulo.Vencimento();
    auto instrucao = [this](const QString& texto) { return PadLeft(texto.trimmed(), 2, u'0'); };
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento) {
        QString primeira = instrucao(titulo.Instrucao1);
        if (primeira == QLatin1String("00"))
            primeira = QStringLiteral("06");
        return primeira
               + IntToStrZeroCampo(ClassDiasEntre(vencimento, titulo.DataProtesto()), 2, QStringLiteral("Dias de protesto"));
    }
    if (TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo) == QLatin1String("31"))
        return QStringLiteral("9999");
    if (titulo.DataBaixa.isValid() && titulo.DataBaixa > vencimento)
        return instrucao(titulo.Instrucao2)
               + IntToStrZeroCampo(ClassDiasEntre(vencimento, titulo.DataBaixa), 2, QStringLiteral("Dias para baixa"));
    return instrucao(titulo.Instrucao1) + instrucao(titulo.Instrucao2);
}

QString TDODaBancoClass::CodigoCaracteristicaTitulo(const TDODaTitulo& titulo)
{
    switch (titulo.CaracTitulo) {
    case TDODaCaracTitulo::tcVinculada: return QStringLiteral("2");
    case TDODaCaracTitulo::tcCaucionada: return QStringLiteral("3");
    case TDODaCaracTitulo::tcDescontada: return QStringLiteral("4");
    case TDODaCaracTitulo::tcVendor: return QStringLiteral("5");
    default: return QStringLiteral("1");
    }
}

QString TDODaBancoClass::CodigoProtesto(const TDODaTitulo& titulo)
{
    switch (titulo.CodigoNegativacao) {
    case TDODaCodigoNegativacao::cnNenhum: return QStringLiteral("0");
    case TDODaCodigoNegativacao::cnProtestarCorridos: return QStringLiteral("1");
    case TDODaCodigoNegativacao::cnProtestarUteis: return QStringLiteral("2");
    case TDODaCodigoNegativacao::cnNaoProtestar: return QStringLiteral("3");
    case TDODaCodigoNegativacao::cnCodigo7: return QStringLiteral("7");
    case TDODaCodigoNegativacao::cnCodigo8: return QStringLiteral("8");
    }
    return QStringLiteral("0");
}

QString TDODaBancoClass::CodigoTipoDiasProtesto(const TDODaTitulo& titulo)
{
    switch (titulo.TipoDiasProtesto()) {
    case TDODaTipoDias::diCorridos: return QStringLiteral("1");
    case TDODaTipoDias::diUteis: return QStringLiteral("2");
    }
    return QStringLiteral("3");
}

QString TDODaBancoClass::CodigoAceite(const TDODaTitulo& titulo)
{
    return titulo.Aceite == TDODaAceiteTitulo::atSim ? QStringLiteral("A") : QStringLiteral("N");
}

// ---------------------------------------------------------------- remittance field codes

QString TDODaBancoClass::CodigoMora(const TDODaTitulo& titulo)
{
    if (!titulo.CodigoMora().isEmpty())
        return titulo.CodigoMora();
    if (titulo.ValorMoraJuros > 0) {
        const bool mensal = titulo.CodigoMoraJuros == TDODaCodigoJuros::cjTaxaMensal
                            || titulo.CodigoMoraJuros == TDODaCodigoJuros::cjValorMensal;
        return mensal ? QStringLiteral("2") : QStringLiteral("1");
    }
    return QStringLiteral("3");
}

QString TDODaBancoClass::FormatarDataValorMora(const TDODaTitulo& titulo, const QString& formatoData)
{
    if (titulo.ValorMoraJuros > 0 && titulo.DataMoraJuros.isValid())
        return FormatarData(formatoData, titulo.DataMoraJuros);
    return QString(formatoData.size(), u'0');
}

QString TDODaBancoClass::CodigoDesconto(const TDODaTitulo& titulo)
{
    if (!(titulo.ValorDesconto > platform::Currency()))
        return QStringLiteral("0");
    return titulo.TipoDesconto == TDODaTipoDesconto::tdPercentualAteData ? QStringLiteral("2") : QStringLiteral("1");
}

QString TDODaBancoClass::FormatarDataValorDesconto(const TDODaTitulo& titulo, const QString& formatoData)
{
    if (titulo.ValorDesconto > platform::Currency() && titulo.DataDesconto.isValid())
        return FormatarData(formatoData, titulo.DataDesconto);
    return QString(formatoData.size(), u'0');
}

QString TDODaBancoClass::CodigoMulta(const TDODaTitulo& titulo)
{
    return titulo.PercentualMulta > 0 ? QStringLiteral("2") : QStringLiteral("0");
}

QString TDODaBancoClass::FormatarDataValorMulta(const TDODaTitulo& titulo, const QString& formatoData)
{
    if (!(titulo.PercentualMulta > 0))
        return QString(formatoData.size(), u'0');
    return FormatarData(formatoData, titulo.DataMulta.isValid() ? titulo.DataMulta : titulo.Vencimento().addDays(1));
}

QString TDODaBancoClass::ExtrairNossoNumeroRetorno(const QString& linha)
{
    const int tamanho = Boleto().LerNossoNumeroCompleto ? TamanhoMaximoNossoNum : TamanhoNossoNumeroRetorno();
    return Copy(linha, PosicaoNossoNumeroRetorno(), tamanho);
}

int TDODaBancoClass::TamanhoContaRetorno() { return TamanhoConta; }
int TDODaBancoClass::TamanhoAgenciaRetorno() { return TamanhoAgencia; }
int TDODaBancoClass::PosicaoNossoNumeroRetorno() { return IsCNAB240() ? 46 : 71; }
int TDODaBancoClass::TamanhoNossoNumeroRetorno() { return TamanhoMaximoNossoNum; }
int TDODaBancoClass::PosicaoCarteiraRetorno() { return IsCNAB240() ? 39 : 22; }

QString TDODaBancoClass::ExtrairDataOcorrenciaRetorno(const QString& linha)
{
    return Copy(linha, 138, 2) + u'/' + Copy(linha, 140, 2) + u'/' + Copy(linha, 142, 4);
}

QString TDODaBancoClass::ExtrairSeuNumeroRetorno(const QString& linha)
{
    return Copy(linha, 106, 25);
}

QString TDODaBancoClass::ExtrairCNPJRetorno(const QString& linha)
{
    return OnlyNumber(Copy(linha, 19, 14));
}

QString TDODaBancoClass::ExtrairNumeroDocumentoRetorno(const QString& linha)
{
    return Copy(linha, 59, TamanhoNumeroDocumento);
}

int TDODaBancoClass::PosicaoAgenciaRetorno() { return IsCNAB240() ? 53 : 26; }

int TDODaBancoClass::DefinePosicaoAgenciaDigiretorno()
{
    if (IsCNAB240())
        return 58;
    throw EDODaBoleto(QStringLiteral("Método DefinePosicaoAgenciaDigiretorno  não implementado CNAB400!"));
}

int TDODaBancoClass::PosicaoContaRetorno() { return IsCNAB240() ? 59 : 30; }

int TDODaBancoClass::DefinePosicaoContaDigitoRetorno()
{
    if (IsCNAB240())
        return 71;
    throw EDODaBoleto(QStringLiteral("Método DefinePosicaoContaDigitoRetorno  não implementado CNAB400!"));
}

void TDODaBancoClass::LerMotivosRejeicaoCNAB400(const QString& linha, TDODaTitulo& titulo)
{
    for (int coluna = 214; coluna <= 222; coluna += 2) {
        const QString codigo = Copy(linha, coluna, 2);
        const QString limpo = codigo.trimmed();
        if (limpo.isEmpty() || limpo == QLatin1String("00"))
            continue;
        ClassAdicionarMotivo(titulo, codigo,
                        DODaBanco->DescricaoMotivoRejeicao(titulo.OcorrenciaOriginal().Tipo, StrToIntDef(codigo, 0)));
    }
}

void TDODaBancoClass::LerSegmentoComplementarCNAB240(const QString&, TDODaTitulo&) {}

QString TDODaBancoClass::CodigoTipoInscricaoCedente()
{
    return Cedente().TipoInscricao == TDODaPessoaCedente::pFisica ? QStringLiteral("1") : QStringLiteral("2");
}

QString TDODaBancoClass::CodigoResponEmissao()
{
    switch (Cedente().ResponEmissao) {
    case TDODaResponEmissao::tbBancoEmite: return QStringLiteral("1");
    case TDODaResponEmissao::tbBancoReemite: return QStringLiteral("4");
    case TDODaResponEmissao::tbBancoNaoReemite: return QStringLiteral("5");
    default: return QStringLiteral("2");
    }
}

QString TDODaBancoClass::FormatarConvenio(int tamanho)
{
    return PadLeft(Cedente().Convenio, tamanho, u'0');
}

QString TDODaBancoClass::FormatarDigitoAgencia()
{
    return PadLeft(Cedente().AgenciaDigito, 1, u'0');
}

QString TDODaBancoClass::FormatarDigitoConta()
{
    return PadLeft(Cedente().ContaDigito, 1, u'0');
}

QString TDODaBancoClass::FormatarDigitoAgenciaConta()
{
    return PadLeft(Cedente().DigitoVerificadorAgenciaConta, 1, u' ');
}

QString TDODaBancoClass::ComplementoHeaderCNAB240()
{
    return QString(20, u' ') + PadRight(QStringLiteral("REMESSA-PRODUCAO"), 20, u' ') + QString(29, u' ');
}

QString TDODaBancoClass::CodigoCedenteHeaderCNAB240()
{
    return QString();
}

QString TDODaBancoClass::CodigoTipoDocumento()
{
    return Cedente().TipoDocumento == TDODaTipoDocumento::Escritural ? QStringLiteral("2") : QStringLiteral("1");
}

QString TDODaBancoClass::CodigoAceiteSN(const TDODaTitulo& titulo)
{
    return titulo.Aceite == TDODaAceiteTitulo::atSim ? QStringLiteral("S") : QStringLiteral("N");
}

void TDODaBancoClass::ValidarAgencia()
{
    if (Cedente().Agencia().isEmpty())
        throw EDODaBoleto(QStringLiteral("Agência não informada"));
}

void TDODaBancoClass::ValidarDigitoAgencia()
{
    if (Cedente().AgenciaDigito.isEmpty())
        throw EDODaBoleto(QStringLiteral("Dígito da agência não informado"));
}

void TDODaBancoClass::ValidarConta()
{
    if (Cedente().Conta().isEmpty())
        throw EDODaBoleto(QStringLiteral("Conta não informada"));
}

void TDODaBancoClass::ValidarDigitoConta()
{
    if (Cedente().ContaDigito.isEmpty())
        throw EDODaBoleto(QStringLiteral("Dígito da conta não informado"));
}

void TDODaBancoClass::ValidarNomeCedente()
{
    if (Cedente().Nome.isEmpty())
        throw EDODaBoleto(QStringLiteral("Nome do cedente não informado"));
}

void TDODaBancoClass::ValidarIndicadorSituacao()
{
    if (Boleto().Configuracoes().WebService().Filtro().IndicadorSituacao == 0)
        throw EDODaBoleto(QStringLiteral("IndicadorSituacao não informado"));
}

QString TDODaBancoClass::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    CalcDigito.Reset();
    if (ModuloMultiplicadorInicial > 0)
        CalcDigito.MultiplicadorInicial = ModuloMultiplicadorInicial;
    if (ModuloMultiplicadorFinal > 0)
        CalcDigito.MultiplicadorFinal = ModuloMultiplicadorFinal;
    if (ModuloMultiplicadorAtual > 0)
        CalcDigito.MultiplicadorAtual = ModuloMultiplicadorAtual;
    CalcDigito.Documento = MontarTextoCalculoNossoNumero(titulo);
    CalcDigito.Calcular();
    return FormatarDigitoNossoNumero();
}

int TDODaBancoClass::AjustarNossoNumero(const QString&, const QString&, const QString&)
{
    return TamanhoMaximoNossoNum;
}

QString TDODaBancoClass::CodigoCarteira(int tipoCarteira)
{
    return (tipoCarteira >= 0 && tipoCarteira <= 7) ? QString::number(tipoCarteira) : QStringLiteral("0");
}

QString TDODaBancoClass::DescricaoTipoOcorrencia(TDODaTipoOcorrencia) { return QString(); }

TDODaTipoOcorrencia TDODaBancoClass::CodigoParaTipoOcorrencia(int)
{
    return TDODaTipoOcorrencia::toRemessaRegistrar;
}

QString TDODaBancoClass::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia) { return QString(); }
QString TDODaBancoClass::DescricaoMotivoRejeicao(TDODaTipoOcorrencia, int) { return QString(); }
QString TDODaBancoClass::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia, const QString&) { return QString(); }
QString TDODaBancoClass::DescricaoTipoAlteracaoOutrosDados(int) { return QString(); }
QString TDODaBancoClass::CodigoTipoAlteracaoOutrosDados(int) { return QString(); }

TDODaTipoOcorrencia TDODaBancoClass::CodigoParaTipoOcorrenciaRemessa(int)
{
    return TDODaTipoOcorrencia::toRemessaRegistrar;
}

QString TDODaBancoClass::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia)
{
    return QStringLiteral("01");
}

QString TDODaBancoClass::CodigoBarras44(const TDODaTitulo& titulo)
{
    // A barcode the banks cannot read is never printed: the value must fit its ten digits and
    // the layout must give its 25-digit free field.
    const QString campoLivre = MontarCampoLivre(titulo);
    bool soDigitos = campoLivre.size() == 25;
    for (const QChar c : campoLivre)
        soDigitos = soDigitos && c >= u'0' && c <= u'9';
    if (!soDigitos)
        throw EDODaBoleto(QStringLiteral("O layout do banco %1 - %2 não monta o campo livre do código de barras "
                                         "(25 dígitos)")
                              .arg(IntToStrZero(Numero, 3), Nome));
    const QString codigo = IntToStrZeroCampo(Numero, 3, QStringLiteral("Número do banco")) + u'9'
                           + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10,
                                               QStringLiteral("Valor do documento"))
                           + campoLivre;
    const QString dv = CalcularDigitoModulo11(codigo);
    return codigo.left(4) + dv + codigo.mid(4);
}

QString TDODaBancoClass::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.NossoNumero();
}

QString TDODaBancoClass::LinhaDigitavel(const QString& codigoBarras, const TDODaTitulo*)
{
    CalcDigito.FormulaDigito = TDODaCalcDigFormula::frModulo10;
    CalcDigito.MultiplicadorInicial = 1;
    CalcDigito.MultiplicadorFinal = 2;
    CalcDigito.MultiplicadorAtual = 2;
    auto digito = [this](const QString& campo) {
        CalcDigito.Documento = campo;
        CalcDigito.Calcular();
        return QString::number(CalcDigito.DigitoFinal());
    };
    const QString campo1 = Copy(codigoBarras, 1, 3) + u'9' + Copy(codigoBarras, 20, 5);
    const QString campo2 = Copy(codigoBarras, 25, 10);
    const QString campo3 = Copy(codigoBarras, 35, 10);
    const QString grupo1 = Copy(campo1, 1, 5) + u'.' + Copy(campo1, 6, 4) + digito(campo1);
    const QString grupo2 = Copy(campo2, 1, 5) + u'.' + Copy(campo2, 6, 5) + digito(campo2);
    const QString grupo3 = Copy(campo3, 1, 5) + u'.' + Copy(campo3, 6, 5) + digito(campo3);
    return grupo1 + u' ' + grupo2 + u' ' + grupo3 + u' ' + Copy(codigoBarras, 5, 1) + u' '
           + Copy(codigoBarras, 6, 14);
}

QString TDODaBancoClass::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

QString TDODaBancoClass::CarteiraFormatada(const TDODaTitulo& titulo)
{
    return titulo.Carteira();
}

// ---------------------------------------------------------------- remittance records

void TDODaBancoClass::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    const TDODaCedente& cedente = Cedente();
    const QDate data = boleto.DataArquivo.isValid() ? boleto.DataArquivo : boleto.Agora().date();
    TDODaRegistroCNAB r = Registro(QStringLiteral("Header CNAB 400"), 400);
    r.Fixo(1, 11, QStringLiteral("01REMESSA01"), QStringLiteral("Identificação do arquivo"))
        .Alfa(12, 26, QStringLiteral("COBRANCA"), QStringLiteral("Literal do serviço"))
        .Num(27, 46, cedente.CodigoCedente, QStringLiteral("Código da empresa"))
        .Alfa(47, 76, cedente.Nome, QStringLiteral("Nome da empresa"))
        .Num(77, 79, Numero, QStringLiteral("Número do banco"))
        .Alfa(80, 94, Nome, QStringLiteral("Nome do banco"))
        .Data(95, 100, data, QStringLiteral("Data de gravação"))
        .Brancos(101, 107)
        .AlfaDireita(108, 110, CodigoSistemaCNAB400, QStringLiteral("Código do sistema"))
        .Num(111, 117, numeroRemessa, QStringLiteral("Número da remessa"))
        .Brancos(118, 394)
        .Num(395, 400, 1, QStringLiteral("Sequência do registro"));
    linhas.append(UpperAZ(r.Texto()));
}

QString TDODaBancoClass::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    TDODaCedente& cedente = Cedente();
    if (cedente.ContaDigito.size() > 1 && cedente.DigitoVerificadorAgenciaConta.trimmed().isEmpty())
        cedente.DigitoVerificadorAgenciaConta = cedente.ContaDigito.right(1);

    const QDateTime agora = Boleto().Agora();
    const QString codigoHeader = CodigoCedenteHeaderCNAB240().trimmed();
    const QString documento = OnlyAlphaNum(cedente.CNPJCPF()).toUpper();
    QString documentoValido = documento;
    try {
        if (documento.size() == 11)
            ValidarCPF(documento);
        else
            ValidarCNPJ(documento);
    } catch (const EDODaBoleto&) {
        documentoValido.clear();
    }

    auto conta = [&](TDODaRegistroCNAB& r, int de) -> TDODaRegistroCNAB& {
        if (!codigoHeader.isEmpty())
            return r.Num(de, de + 13, codigoHeader, QStringLiteral("Código do cedente"));
        return r.Num(de, de + 11, cedente.Conta(), QStringLiteral("Conta"))
            .Fixo(de + 12, de + 12, FormatarDigitoConta(), QStringLiteral("Dígito da conta"))
            .Fixo(de + 13, de + 13, FormatarDigitoAgenciaConta(), QStringLiteral("Dígito da agência e conta"));
    };

    TDODaRegistroCNAB a = Registro(QStringLiteral("Header de arquivo CNAB 240"), 240);
    a.Num(1, 3, Numero, QStringLiteral("Número do banco"))
        .Fixo(4, 7, QStringLiteral("0000"), QStringLiteral("Lote"))
        .Fixo(8, 8, QStringLiteral("0"), QStringLiteral("Tipo de registro"))
        .Brancos(9, 17)
        .Fixo(18, 18, CodigoTipoInscricaoCedente(), QStringLiteral("Tipo de inscrição"))
        .Num(19, 32, documento, QStringLiteral("CNPJ/CPF"))
        .Fixo(33, 52, FormatarConvenio(20), QStringLiteral("Convênio"))
        .Num(53, 57, OnlyNumber(cedente.Agencia()), QStringLiteral("Agência"))
        .Fixo(58, 58, FormatarDigitoAgencia(), QStringLiteral("Dígito da agência"));
    conta(a, 59)
        .Alfa(73, 102, cedente.Nome, QStringLiteral("Nome da empresa"))
        .Alfa(103, 132, Nome, QStringLiteral("Nome do banco"))
        .Brancos(133, 142)
        .Fixo(143, 143, QStringLiteral("1"), QStringLiteral("Código remessa"))
        .Data(144, 151, agora.date(), QStringLiteral("Data de geração"))
        .Fixo(152, 157, FormatarData(QStringLiteral("hhnnss"), agora), QStringLiteral("Hora de geração"))
        .Num(158, 163, numeroRemessa, QStringLiteral("Número da remessa"))
        .Num(164, 166, LayoutVersaoArquivo, QStringLiteral("Versão do layout do arquivo"))
        .Num(167, 171, DensidadeGravacao, QStringLiteral("Densidade de gravação"))
        .Fixo(172, 240, ComplementoHeaderCNAB240(), QStringLiteral("Complemento do header"));

    TDODaRegistroCNAB l = Registro(QStringLiteral("Header de lote CNAB 240"), 240);
    l.Num(1, 3, Numero, QStringLiteral("Número do banco"))
        .Fixo(4, 7, QStringLiteral("0001"), QStringLiteral("Lote"))
        .Fixo(8, 8, QStringLiteral("1"), QStringLiteral("Tipo de registro"))
        .Fixo(9, 9, QStringLiteral("R"), QStringLiteral("Tipo de operação"))
        .Fixo(10, 11, QStringLiteral("01"), QStringLiteral("Tipo de serviço"))
        .Brancos(12, 13)
        .Num(14, 16, LayoutVersaoLote, QStringLiteral("Versão do layout do lote"))
        .Brancos(17, 17)
        .Fixo(18, 18, CodigoTipoInscricaoCedente(), QStringLiteral("Tipo de inscrição"))
        .Num(19, 33, documentoValido, QStringLiteral("CNPJ/CPF"))
        .Fixo(34, 53, FormatarConvenio(20), QStringLiteral("Convênio"))
        .Num(54, 58, cedente.Agencia(), QStringLiteral("Agência"))
        .Fixo(59, 59, FormatarDigitoAgencia(), QStringLiteral("Dígito da agência"));
    conta(l, 60)
        .Alfa(74, 103, cedente.Nome, QStringLiteral("Nome da empresa"))
        .Brancos(104, 143)
        .Brancos(144, 183)
        .Num(184, 191, numeroRemessa, QStringLiteral("Número da remessa"))
        .Data(192, 199, agora.date(), QStringLiteral("Data de gravação"))
        .Zeros(200, 207)
        .Brancos(208, 240);
    return a.Texto() + QStringLiteral("\r\n") + l.Texto();
}

void TDODaBancoClass::GerarDetalheRemessaCNAB400(TDODaTitulo&, QStringList&) {}

QString TDODaBancoClass::GerarDetalheRemessaCNAB240(TDODaTitulo&)
{
    return QString();
}

void TDODaBancoClass::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(QStringLiteral("Trailer CNAB 400"), 400);
    r.Fixo(1, 1, QStringLiteral("9"), QStringLiteral("Tipo de registro"))
        .Brancos(2, 394)
        .Num(395, 400, linhas.size() + 1, QStringLiteral("Sequência do registro"));
    linhas.append(UpperAZ(r.Texto()));
}

QString TDODaBancoClass::GerarTrailerRemessaCNAB240(QStringList& linhas)
{
    struct Zerar {
        TDODaBancoClass* l;
        ~Zerar()
        {
            l->QtdRegsLote = 0;
            l->QtdRegsCobranca = 0;
            l->VlrRegsCobranca = platform::Currency();
        }
    } zerar{this};

    if (QtdRegsLote == 0)
        QtdRegsLote = 3 * linhas.size() - 3;
    TDODaRegistroCNAB l = Registro(QStringLiteral("Trailer de lote CNAB 240"), 240);
    l.Num(1, 3, Numero, QStringLiteral("Número do banco"))
        .Fixo(4, 7, QStringLiteral("0001"), QStringLiteral("Lote"))
        .Fixo(8, 8, QStringLiteral("5"), QStringLiteral("Tipo de registro"))
        .Brancos(9, 17)
        .Num(18, 23, QtdRegsLote + 2, QStringLiteral("Quantidade de registros do lote"))
        .Num(24, 29, QtdRegsCobranca, QStringLiteral("Quantidade de títulos em cobrança"))
        .Valor(30, 46, VlrRegsCobranca, QStringLiteral("Valor dos títulos em cobrança"))
        .Zeros(47, 52)
        .Zeros(53, 69)
        .Zeros(70, 75)
        .Zeros(76, 92)
        .Zeros(93, 98)
        .Zeros(99, 115)
        .Brancos(116, 123)
        .Brancos(124, 240);
    TDODaRegistroCNAB a = Registro(QStringLiteral("Trailer de arquivo CNAB 240"), 240);
    a.Num(1, 3, Numero, QStringLiteral("Número do banco"))
        .Fixo(4, 7, QStringLiteral("9999"), QStringLiteral("Lote"))
        .Fixo(8, 8, QStringLiteral("9"), QStringLiteral("Tipo de registro"))
        .Brancos(9, 17)
        .Num(18, 23, 1, QStringLiteral("Quantidade de lotes"))
        .Num(24, 29, QtdRegsLote + 4, QStringLiteral("Quantidade de registros do arquivo"))
        .Zeros(30, 35)
        .Brancos(36, 240);
    return l.Texto() + QStringLiteral("\r\n") + a.Texto();
}

QString TDODaBancoClass::NomeArquivoRemessa()
{
    TDODaBoleto& boleto = Boleto();
    const QDir pasta(boleto.DirArqRemessa);
    if (!boleto.NomeArqRemessa.isEmpty())
        return pasta.filePath(boleto.NomeArqRemessa);
    const QString dia = FormatarData(QStringLiteral("ddmm"), boleto.Agora());
    const int digitos = std::clamp(DigitosSequenciaRemessa, 1, 9);
    qint64 limite = 1;
    for (int i = 0; i < digitos; ++i)
        limite *= 10;
    for (qint64 sequencia = 1; sequencia < limite; ++sequencia) {
        const QString nome = pasta.filePath(QStringLiteral("cb") + dia + IntToStrZero(sequencia, digitos)
                                            + QStringLiteral(".rem"));
        if (!QFileInfo::exists(nome))
            return nome;
    }
    throw EDODaBoleto(QStringLiteral("Não há nome livre para o arquivo de remessa de hoje na pasta:\r\n")
                      + boleto.DirArqRemessa);
}

double TDODaBancoClass::CalcularValorMoraJuros(const TDODaTitulo& titulo)
{
    const bool valor = titulo.CodigoMoraJuros == TDODaCodigoJuros::cjTaxaMensal
                       || titulo.CodigoMoraJuros == TDODaCodigoJuros::cjValorMensal
                       || titulo.CodigoMora() == QLatin1String("2") || titulo.CodigoMora() == QLatin1String("B");
    if (valor)
        return titulo.ValorMoraJuros;
    const platform::Currency juros = titulo.ValorDocumento() * platform::Currency(titulo.ValorMoraJuros)
                                     / platform::Currency(100);
    return RoundABNT(juros, 2).toDouble();
}

double TDODaBancoClass::ValorMulta(const TDODaTitulo& titulo)
{
    return titulo.MultaValorFixo ? titulo.PercentualMulta * 100 : titulo.PercentualMulta;
}

// ---------------------------------------------------------------- return readers

bool TDODaBancoClass::ValidarCedenteRetorno(const QString& agencia, const QString& conta, const QString& cnpjcpf,
                                            bool contaEhCodigo)
{
    TDODaBoleto& boleto = Boleto();
    const TDODaCedente& cedente = Cedente();
    if (!cnpjcpf.isEmpty() && !boleto.LeCedenteRetorno
        && cnpjcpf != OnlyAlphaNum(cedente.CNPJCPF()).toUpper())
        throw EDODaBoleto(QStringLiteral("CNPJ\\CPF: %1 do arquivo não corresponde aos dados do Cedente!").arg(cnpjcpf));
    if (!conta.isEmpty() && !boleto.LeCedenteRetorno) {
        bool confere = StrToIntDef(agencia, 0) == StrToIntDef(OnlyNumber(cedente.Agencia()), 0);
        if (contaEhCodigo)
            confere = confere && StrToIntDef(conta, 0) == StrToIntDef(OnlyNumber(cedente.CodigoCedente), 0);
        else
            confere = confere && conta == OnlyNumber(cedente.Conta()).right(conta.size());
        if (!confere)
            throw EDODaBoleto(QStringLiteral("Agencia: %1 \\ Conta: %2 do arquivo não correspondem aos dados do Cedente!")
                                  .arg(agencia, conta));
    }
    return true;
}

void TDODaBancoClass::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB header(linhas.first(), 0);
    if (header.Num(77, 79, -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);

    const QString codigoCedente = header.Alfa(27, 46).trimmed();
    const QString nomeCedente = header.Alfa(47, 76).trimmed();
    boleto.NumeroArquivo = header.Num(109, 113);
    // Dates the header leaves at zero keep what the component holds.
    if (header.Num(95, 100) > 0)
        boleto.DataArquivo = header.Data(95, 100);
    if (header.Num(380, 385) > 0)
        boleto.DataCreditoLanc = header.Data(380, 385);

    // The payee's registration and account stand in the first detail; a file without details
    // (header and trailer only) has none to give.
    QString tipoInscricao, cnpjCpf, agencia, conta, contaDigito;
    if (linhas.size() > 2) {
        const TDODaLinhaCNAB detalhe(linhas.at(1), 1);
        tipoInscricao = detalhe.Alfa(2, 3);
        cnpjCpf = tipoInscricao == QLatin1String("11") ? detalhe.Alfa(7, 17) : detalhe.Alfa(4, 17);
        const int posAgencia = PosicaoAgenciaRetorno();
        agencia = detalhe.Alfa(posAgencia, posAgencia + TamanhoAgencia - 1).trimmed();
        const int posConta = PosicaoContaRetorno();
        const int tamConta = TamanhoContaRetorno();
        conta = detalhe.Alfa(posConta, posConta + tamConta - 1).trimmed();
        contaDigito = detalhe.Alfa(posConta + tamConta, posConta + tamConta);
    }

    ValidarCedenteRetorno(agencia, conta, QString(), false);
    if (!boleto.LeCedenteRetorno && codigoCedente != PadLeft(cedente.CodigoCedente, 20, u'0'))
        throw EDODaBoleto(QStringLiteral("Código da Empresa do arquivo inválido"));

    const bool temDetalhe = linhas.size() > 2;
    if (temDetalhe)
        cedente.TipoInscricao = tipoInscricao == QLatin1String("11") ? TDODaPessoaCedente::pFisica
                                                                     : TDODaPessoaCedente::pJuridica;
    if (boleto.LeCedenteRetorno) {
        cedente.CodigoCedente = codigoCedente;
        cedente.Nome = nomeCedente;
        if (temDetalhe) {
            try {
                cedente.SetCNPJCPF(cnpjCpf);
            } catch (const EDODaBoleto&) {
            }
            cedente.SetAgencia(agencia);
            cedente.AgenciaDigito = QStringLiteral("0");
            cedente.SetConta(conta);
            cedente.ContaDigito = contaDigito;
        }
    }

    boleto.LimparListadeBoletos();
    try {
        static const int kOcorrenciasRejeicao[] = {2, 6, 9, 10, 12, 13, 14, 15, 17, 33};
        TDODaTitulo* ultimo = nullptr;
        for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
            const QString& linha = linhas.at(i);
            const TDODaLinhaCNAB l(linha, i);
            if (linha.isEmpty())
                continue;
            if (linha.startsWith(u'4')) {
                if (ultimo)
                    LerDadosPixRetorno(*ultimo, linha);
                continue;
            }
            if (!linha.startsWith(u'1'))
                continue;
            TDODaTitulo& titulo = boleto.AdicionarTitulo();
            ultimo = &titulo;

            titulo.SeuNumero = l.Alfa(38, 62);
            titulo.NumeroDocumento = l.Alfa(117, 126);
            QString textoOcorrencia = l.Alfa(109, 110);
            if (textoOcorrencia == QLatin1String("  "))
                textoOcorrencia = QStringLiteral("00");
            const int codigoOcorrencia = StrToIntDef(textoOcorrencia, 0);
            titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(codigoOcorrencia);

            if (codigoOcorrencia == 19) {
                const QString aceite = l.Alfa(295, 295);
                ClassAdicionarMotivo(titulo, aceite,
                                aceite == QLatin1String("A") ? QStringLiteral("A - Aceito")
                                                             : QStringLiteral("D - Desprezado"));
            } else {
                const bool rejeicao = std::find(std::begin(kOcorrenciasRejeicao), std::end(kOcorrenciasRejeicao),
                                                codigoOcorrencia)
                                      != std::end(kOcorrenciasRejeicao);
                for (int m = 0; m < 5; ++m) {
                    QString codigo = l.Alfa(319 + 2 * m, 320 + 2 * m);
                    if (codigo == QLatin1String("  "))
                        codigo = QStringLiteral("00");
                    if (m == 0 && !rejeicao && codigo == QLatin1String("00"))
                        ClassAdicionarMotivo(titulo, codigo, QStringLiteral("Sem Motivo"));
                    else
                        ClassAdicionarMotivo(titulo, codigo,
                                        DescricaoMotivoRejeicaoCNAB240(titulo.OcorrenciaOriginal().Tipo, codigo));
                }
            }

            titulo.DataOcorrencia = l.Data(111, 116);
            titulo.SetVencimento(l.Data(147, 152));
            titulo.SetValorDocumento(l.Valor(153, 165));
            titulo.ValorIOF = l.Valor(215, 227);
            titulo.ValorAbatimento = l.Valor(228, 240);
            titulo.ValorDesconto = l.Valor(241, 253);
            titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
            titulo.ValorOutrosCreditos = l.Valor(280, 292);
            titulo.ValorRecebido = l.Valor(254, 266);
            titulo.ValorPago = l.Valor(254, 266);
            titulo.SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
            const int posCarteira = PosicaoCarteiraRetorno();
            titulo.SetCarteira(l.Alfa(posCarteira, posCarteira + 2));
            titulo.ValorDespesaCobranca = l.Valor(176, 188);
            titulo.ValorOutrasDespesas = l.Valor(189, 201);
            titulo.Liquidacao().Banco = l.Num(166, 168, -1);
            titulo.Liquidacao().Agencia = l.Alfa(169, 172);
            titulo.Liquidacao().Origem.clear();
            titulo.DataCredito = l.Data(296, 301);
        }
    } catch (...) {
        boleto.LimparListadeBoletos();
        throw;
    }
}

void TDODaBancoClass::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    const QString& header = h.Texto();
    if (h.Num(1, 3, -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);

    boleto.DataArquivo = h.Data(144, 151);
    boleto.NumeroArquivo = h.Num(158, 163);
    const QString nomeCedente = h.Alfa(73, 102).trimmed();
    const QString cnpjCpf = ExtrairCNPJRetorno(header);
    const QString convenio = h.Alfa(33, 52).trimmed();

    ValidarCedenteRetorno(QString(), QString(), cnpjCpf, false);

    if (boleto.LeCedenteRetorno) {
        cedente.TipoInscricao = h.Alfa(18, 18) == QLatin1String("1") ? TDODaPessoaCedente::pFisica
                                                                          : TDODaPessoaCedente::pJuridica;
        cedente.Nome = nomeCedente;
        try {
            cedente.SetCNPJCPF(cedente.TipoInscricao == TDODaPessoaCedente::pFisica ? cnpjCpf.right(11) : cnpjCpf);
        } catch (const EDODaBoleto&) {
        }
        cedente.Convenio = convenio;
        const int posAgencia = PosicaoAgenciaRetorno();
        cedente.SetAgencia(h.Alfa(posAgencia, posAgencia + 4).trimmed());
        const int posDigitoAgencia = DefinePosicaoAgenciaDigiretorno();
        cedente.AgenciaDigito = h.Alfa(posDigitoAgencia, posDigitoAgencia).trimmed();
        if (!CodigoCedenteHeaderCNAB240().trimmed().isEmpty()) {
            cedente.CodigoCedente = h.Alfa(59, 72).trimmed();
        } else {
            const int posConta = PosicaoContaRetorno();
            cedente.SetConta(h.Alfa(posConta, posConta + 11).trimmed());
            const int posDigitoConta = DefinePosicaoContaDigitoRetorno();
            cedente.ContaDigito = h.Alfa(posDigitoConta, posDigitoConta).trimmed();
        }
    }

    boleto.LimparListadeBoletos();
    try {
        TDODaTitulo* titulo = nullptr;
        for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
            const QString& linha = linhas.at(i);
            const TDODaLinhaCNAB l(linha, i);
            if (l.Alfa(8, 8) != QLatin1String("3"))
                continue;
            const QString segmento = l.Alfa(14, 14);
            if (segmento == QLatin1String("T"))
                titulo = &boleto.AdicionarTitulo();
            if (!titulo)
                continue;

            if (segmento == QLatin1String("T")) {
                titulo->SeuNumero = ExtrairSeuNumeroRetorno(linha);
                titulo->NumeroDocumento = ExtrairNumeroDocumentoRetorno(linha);
                const int posCarteira = PosicaoCarteiraRetorno();
                titulo->SetCarteira(l.Alfa(posCarteira, posCarteira + TamanhoCarteira - 1));
                const QString carac = l.Alfa(58, 58);
                if (carac.isEmpty() || !carac.at(0).isDigit() || carac.at(0).unicode() > u'9')
                    throw platform::Exception(QStringLiteral("'%1' is not a valid integer value").arg(carac));
                switch (carac.at(0).unicode()) {
                case u'1': titulo->CaracTitulo = TDODaCaracTitulo::tcSimples; break;
                case u'2': titulo->CaracTitulo = TDODaCaracTitulo::tcVinculada; break;
                case u'3': titulo->CaracTitulo = TDODaCaracTitulo::tcCaucionada; break;
                case u'4': titulo->CaracTitulo = TDODaCaracTitulo::tcDescontada; break;
                case u'5': titulo->CaracTitulo = TDODaCaracTitulo::tcVendor; break;
                default: break;
                }
                titulo->SetVencimento(l.Data(74, 81));
                titulo->SetValorDocumento(l.Valor(82, 96));
                titulo->SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
                titulo->ValorDespesaCobranca = l.Valor(199, 213);
                titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(16, 17));
                LerMotivosRejeicaoCNAB400(linha, *titulo);
            } else {
                titulo->ValorIOF = l.Valor(63, 77);
                titulo->ValorAbatimento = l.Valor(48, 62);
                titulo->ValorDesconto = l.Valor(33, 47);
                titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
                titulo->ValorOutrosCreditos = l.Valor(123, 137);
                titulo->ValorOutrasDespesas = l.Valor(108, 122);
                titulo->ValorRecebido = l.Valor(78, 92);
                const QString ocorrencia = ExtrairDataOcorrenciaRetorno(linha);
                if (ocorrencia != QLatin1String("00/00/0000"))
                    titulo->DataOcorrencia = LerDataBarras(ocorrencia);
                if (l.Alfa(146, 153) != QLatin1String("00000000"))
                    titulo->DataCredito = l.Data(146, 153);
                LerSegmentoComplementarCNAB240(linha, *titulo);
            }
        }
    } catch (...) {
        boleto.LimparListadeBoletos();
        throw;
    }
}

void TDODaBancoClass::LerDadosPixRetorno(TDODaTitulo&, const QString&) {}

TDODaFechamentoRetorno TDODaBancoClass::FechamentoRetorno(TDODaLayoutRemessa layout) const
{
    if (layout == TDODaLayoutRemessa::c240)
        return {24, 29, QString()};
    return {395, 400, QStringLiteral("12345678")};
}

} // namespace doda
