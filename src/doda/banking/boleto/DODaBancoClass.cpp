#include "DODaBancoClass.h"

#include "DODaBoleto.h"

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
qint64 DiasEntre(const QDate& de, const QDate& ate)
{
    return de.daysTo(ate);
}

// Cents of a money field with two implied decimals: blanks give 0; anything else than digits (a
// sign included) refuses the line, so that no payment is read with a value the bank never sent.
qint64 CentavosCampo(const QString& linha, int coluna, int tamanho, qsizetype indice)
{
    const QString campo = Copy(linha, coluna, tamanho);
    const QString texto = campo.trimmed();
    qint64 centavos = 0;
    for (const QChar c : texto) {
        if (c < u'0' || c > u'9')
            throw EDODaBoleto(QStringLiteral("Linha %1 do arquivo de retorno: valor inválido \"%2\" nas colunas %3 a %4")
                                  .arg(indice + 1)
                                  .arg(campo)
                                  .arg(coluna)
                                  .arg(coluna + tamanho - 1));
        centavos = centavos * 10 + (c.unicode() - u'0');
    }
    return centavos;
}

platform::Currency ValorCentavos(const QString& linha, int coluna, int tamanho, qsizetype indice)
{
    return platform::Currency::FromRaw(CentavosCampo(linha, coluna, tamanho, indice) * 100);
}

double ValorCentavosDouble(const QString& linha, int coluna, int tamanho, qsizetype indice)
{
    return static_cast<double>(CentavosCampo(linha, coluna, tamanho, indice)) / 100.0;
}

// The date of day, month and year texts; null when they form no date. Two-digit years are this century.
QDate DataDe(const QString& dia, const QString& mes, const QString& ano)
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

// DDMMYY: true and the date (null when invalid) when the six digits are a number above 0.
bool LerDataDDMMYY(const QString& text, QDate& data)
{
    qint64 numero = 0;
    if (!StrIsInteger(text, &numero) || numero <= 0)
        return false;
    data = DataDe(Copy(text, 1, 2), Copy(text, 3, 2), Copy(text, 5, 2));
    return true;
}

// DD/MM/YYYY; null when the text is not such a date.
QDate LerDataBarras(const QString& text)
{
    if (text.size() != 10 || text.at(2) != u'/' || text.at(5) != u'/')
        return QDate();
    return DataDe(text.mid(0, 2), text.mid(3, 2), text.mid(6, 4));
}

// DDMMYYYY as the CNAB 240 reader takes it.
QString DDMMYYYYComBarras(const QString& text)
{
    return Copy(text, 1, 2) + u'/' + Copy(text, 3, 2) + u'/' + Copy(text, 5, 4);
}

void AdicionarMotivo(TDODaTitulo& titulo, const QString& codigo, const QString& descricao)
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
    auto bloco = [this, &titulo](int indice) {
        return indice < titulo.Mensagem.size() ? PadRight(TiraAcentos(titulo.Mensagem.at(indice)), 80)
                                               : QString(80, u' ');
    };
    const TDODaCedente& cedente = Cedente();
    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);
    return QStringLiteral("2") + bloco(1) + bloco(2) + bloco(3) + bloco(4)
           + QString(6, u'0') + QString(13, u'0') + QString(6, u'0') + QString(13, u'0') + QString(7, u' ')
           + IntToStrZeroCampo(StrToIntDef(titulo.Carteira().trimmed(), 0), 3, QStringLiteral("Carteira"))
           + IntToStrZeroCampo(StrToIntDef(OnlyNumber(cedente.Agencia()), 0), 5, QStringLiteral("Agência"))
           + IntToStrZeroCampo(StrToIntDef(OnlyNumber(cedente.Conta()), 0), 7, QStringLiteral("Conta"))
           + cedente.ContaDigito + nossoNumero + digito
           + IntToStrZeroCampo(sequencia + 1, 6, QStringLiteral("Sequência do registro"));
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
               + IntToStrZeroCampo(DiasEntre(vencimento, titulo.DataProtesto()), 2, QStringLiteral("Dias de protesto"));
    }
    if (TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo) == QLatin1String("31"))
        return QStringLiteral("9999");
    if (titulo.DataBaixa.isValid() && titulo.DataBaixa > vencimento)
        return instrucao(titulo.Instrucao2)
               + IntToStrZeroCampo(DiasEntre(vencimento, titulo.DataBaixa), 2, QStringLiteral("Dias para baixa"));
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
        AdicionarMotivo(titulo, codigo,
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
    const QString data = boleto.DataArquivo.isValid() ? FormatarData(QStringLiteral("ddmmyy"), boleto.DataArquivo)
                                                : FormatarData(QStringLiteral("ddmmyy"), boleto.Agora());
    const QString registro = QStringLiteral("01REMESSA01") + PadRight(QStringLiteral("COBRANCA"), 15)
                             + PadLeft(cedente.CodigoCedente, 20, u'0') + PadRight(cedente.Nome, 30)
                             + IntToStrZeroCampo(Numero, 3, QStringLiteral("Número do banco")) + PadRight(Nome, 15)
                             + data + QString(7, u' ') + PadLeft(CodigoSistemaCNAB400, 3)
                             + IntToStrZeroCampo(numeroRemessa, 7, QStringLiteral("Número da remessa"))
                             + QString(277, u' ') + QStringLiteral("000001");
    linhas.append(UpperAZ(registro));
}

QString TDODaBancoClass::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    TDODaCedente& cedente = Cedente();
    if (cedente.ContaDigito.size() > 1 && cedente.DigitoVerificadorAgenciaConta.trimmed().isEmpty())
        cedente.DigitoVerificadorAgenciaConta = cedente.ContaDigito.right(1);

    const QDateTime agora = Boleto().Agora();
    const QString banco = IntToStrZeroCampo(Numero, 3, QStringLiteral("Número do banco"));
    const QString codigoHeader = CodigoCedenteHeaderCNAB240().trimmed();
    const QString blocoConta = !codigoHeader.isEmpty()
                                   ? PadLeft(codigoHeader, 14, u'0')
                                   : PadLeft(cedente.Conta(), 12, u'0') + FormatarDigitoConta()
                                         + FormatarDigitoAgenciaConta();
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

    const QString arquivo = banco + QStringLiteral("0000") + u'0' + QString(9, u' ') + CodigoTipoInscricaoCedente()
                            + PadLeft(documento, 14, u'0') + FormatarConvenio(20)
                            + PadLeft(OnlyNumber(cedente.Agencia()), 5, u'0') + FormatarDigitoAgencia() + blocoConta
                            + PadRight(cedente.Nome, 30) + PadRight(Nome, 30) + QString(10, u' ') + u'1'
                            + FormatarData(QStringLiteral("ddmmyyyy"), agora)
                            + FormatarData(QStringLiteral("hhnnss"), agora)
                            + IntToStrZeroCampo(numeroRemessa, 6, QStringLiteral("Número da remessa"))
                            + IntToStrZeroCampo(LayoutVersaoArquivo, 3, QStringLiteral("Versão do layout do arquivo"))
                            + PadLeft(DensidadeGravacao, 5, u'0') + ComplementoHeaderCNAB240();
    const QString lote = banco + QStringLiteral("0001") + u'1' + u'R' + QStringLiteral("01") + QString(2, u' ')
                         + IntToStrZeroCampo(LayoutVersaoLote, 3, QStringLiteral("Versão do layout do lote")) + u' '
                         + CodigoTipoInscricaoCedente() + PadLeft(documentoValido, 15, u'0') + FormatarConvenio(20)
                         + PadLeft(cedente.Agencia(), 5, u'0') + FormatarDigitoAgencia() + blocoConta
                         + PadRight(cedente.Nome, 30) + QString(40, u' ') + QString(40, u' ')
                         + IntToStrZeroCampo(numeroRemessa, 8, QStringLiteral("Número da remessa"))
                         + FormatarData(QStringLiteral("ddmmyyyy"), agora) + QString(8, u'0') + QString(33, u' ');
    return arquivo + QStringLiteral("\r\n") + lote;
}

void TDODaBancoClass::GerarDetalheRemessaCNAB400(TDODaTitulo&, QStringList&) {}

QString TDODaBancoClass::GerarDetalheRemessaCNAB240(TDODaTitulo&)
{
    return QString();
}

void TDODaBancoClass::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    const QString registro = u'9' + QString(393, u' ')
                             + IntToStrZeroCampo(linhas.size() + 1, 6, QStringLiteral("Sequência do registro"));
    linhas.append(UpperAZ(registro));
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
    const QString banco = IntToStrZeroCampo(Numero, 3, QStringLiteral("Número do banco"));
    const QString lote = banco + QStringLiteral("0001") + u'5' + QString(9, u' ')
                         + IntToStrZeroCampo(QtdRegsLote + 2, 6, QStringLiteral("Quantidade de registros do lote"))
                         + IntToStrZeroCampo(QtdRegsCobranca, 6, QStringLiteral("Quantidade de títulos em cobrança"))
                         + IntToStrZeroCampo(CurrencyToCents(VlrRegsCobranca), 17,
                                             QStringLiteral("Valor dos títulos em cobrança"))
                         + QString(6, u'0') + QString(17, u'0') + QString(6, u'0') + QString(17, u'0')
                         + QString(6, u'0') + QString(17, u'0') + QString(8, u' ') + QString(117, u' ');
    const QString arquivo = banco + QStringLiteral("9999") + u'9' + QString(9, u' ') + QStringLiteral("000001")
                            + IntToStrZeroCampo(QtdRegsLote + 4, 6, QStringLiteral("Quantidade de registros do arquivo"))
                            + QStringLiteral("000000") + QString(205, u' ');
    return lote + QStringLiteral("\r\n") + arquivo;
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
    const QString& header = linhas.first();
    if (StrToIntDef(Copy(header, 77, 3), -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);

    const QString codigoCedente = Copy(header, 27, 20).trimmed();
    const QString nomeCedente = Copy(header, 47, 30).trimmed();
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 109, 5), 0);
    QDate data;
    if (LerDataDDMMYY(Copy(header, 95, 6), data))
        boleto.DataArquivo = data;
    if (LerDataDDMMYY(Copy(header, 380, 6), data))
        boleto.DataCreditoLanc = data;

    // The payee's registration and account stand in the first detail; a file without details
    // (header and trailer only) has none to give.
    QString tipoInscricao, cnpjCpf, agencia, conta, contaDigito;
    if (linhas.size() > 2) {
        const QString& detalhe = linhas.at(1);
        tipoInscricao = Copy(detalhe, 2, 2);
        cnpjCpf = tipoInscricao == QLatin1String("11") ? Copy(detalhe, 7, 11) : Copy(detalhe, 4, 14);
        agencia = Copy(detalhe, PosicaoAgenciaRetorno(), TamanhoAgencia).trimmed();
        conta = Copy(detalhe, PosicaoContaRetorno(), TamanhoContaRetorno()).trimmed();
        contaDigito = Copy(detalhe, PosicaoContaRetorno() + TamanhoContaRetorno(), 1);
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

            titulo.SeuNumero = Copy(linha, 38, 25);
            titulo.NumeroDocumento = Copy(linha, 117, 10);
            QString textoOcorrencia = Copy(linha, 109, 2);
            if (textoOcorrencia == QLatin1String("  "))
                textoOcorrencia = QStringLiteral("00");
            const int codigoOcorrencia = StrToIntDef(textoOcorrencia, 0);
            titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(codigoOcorrencia);

            if (codigoOcorrencia == 19) {
                const QString aceite = Copy(linha, 295, 1);
                AdicionarMotivo(titulo, aceite,
                                aceite == QLatin1String("A") ? QStringLiteral("A - Aceito")
                                                             : QStringLiteral("D - Desprezado"));
            } else {
                const bool rejeicao = std::find(std::begin(kOcorrenciasRejeicao), std::end(kOcorrenciasRejeicao),
                                                codigoOcorrencia)
                                      != std::end(kOcorrenciasRejeicao);
                for (int m = 0; m < 5; ++m) {
                    QString codigo = Copy(linha, 319 + 2 * m, 2);
                    if (codigo == QLatin1String("  "))
                        codigo = QStringLiteral("00");
                    if (m == 0 && !rejeicao && codigo == QLatin1String("00"))
                        AdicionarMotivo(titulo, codigo, QStringLiteral("Sem Motivo"));
                    else
                        AdicionarMotivo(titulo, codigo,
                                        DescricaoMotivoRejeicaoCNAB240(titulo.OcorrenciaOriginal().Tipo, codigo));
                }
            }

            if (LerDataDDMMYY(Copy(linha, 111, 6), data))
                titulo.DataOcorrencia = data;
            if (LerDataDDMMYY(Copy(linha, 147, 6), data))
                titulo.SetVencimento(data);
            titulo.SetValorDocumento(ValorCentavos(linha, 153, 13, i));
            titulo.ValorIOF = ValorCentavos(linha, 215, 13, i);
            titulo.ValorAbatimento = ValorCentavos(linha, 228, 13, i);
            titulo.ValorDesconto = ValorCentavos(linha, 241, 13, i);
            titulo.ValorMoraJuros = ValorCentavosDouble(linha, 267, 13, i);
            titulo.ValorOutrosCreditos = ValorCentavos(linha, 280, 13, i);
            titulo.ValorRecebido = ValorCentavos(linha, 254, 13, i);
            titulo.ValorPago = ValorCentavos(linha, 254, 13, i);
            titulo.SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
            titulo.SetCarteira(Copy(linha, PosicaoCarteiraRetorno(), 3));
            titulo.ValorDespesaCobranca = ValorCentavos(linha, 176, 13, i);
            titulo.ValorOutrasDespesas = ValorCentavos(linha, 189, 13, i);
            titulo.Liquidacao().Banco = StrToIntDef(Copy(linha, 166, 3), -1);
            titulo.Liquidacao().Agencia = Copy(linha, 169, 4);
            titulo.Liquidacao().Origem.clear();
            if (LerDataDDMMYY(Copy(linha, 296, 6), data))
                titulo.DataCredito = data;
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
    const QString& header = linhas.first();
    if (StrToIntDef(Copy(header, 1, 3), -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);

    boleto.DataArquivo = LerDataBarras(DDMMYYYYComBarras(Copy(header, 144, 8)));
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 158, 6), 0);
    const QString nomeCedente = Copy(header, 73, 30).trimmed();
    const QString cnpjCpf = ExtrairCNPJRetorno(header);
    const QString convenio = Copy(header, 33, 20).trimmed();

    ValidarCedenteRetorno(QString(), QString(), cnpjCpf, false);

    if (boleto.LeCedenteRetorno) {
        cedente.TipoInscricao = Copy(header, 18, 1) == QLatin1String("1") ? TDODaPessoaCedente::pFisica
                                                                          : TDODaPessoaCedente::pJuridica;
        cedente.Nome = nomeCedente;
        try {
            cedente.SetCNPJCPF(cedente.TipoInscricao == TDODaPessoaCedente::pFisica ? cnpjCpf.right(11) : cnpjCpf);
        } catch (const EDODaBoleto&) {
        }
        cedente.Convenio = convenio;
        cedente.SetAgencia(Copy(header, PosicaoAgenciaRetorno(), 5).trimmed());
        cedente.AgenciaDigito = Copy(header, DefinePosicaoAgenciaDigiretorno(), 1).trimmed();
        if (!CodigoCedenteHeaderCNAB240().trimmed().isEmpty()) {
            cedente.CodigoCedente = Copy(header, 59, 14).trimmed();
        } else {
            cedente.SetConta(Copy(header, PosicaoContaRetorno(), 12).trimmed());
            cedente.ContaDigito = Copy(header, DefinePosicaoContaDigitoRetorno(), 1).trimmed();
        }
    }

    boleto.LimparListadeBoletos();
    try {
        TDODaTitulo* titulo = nullptr;
        for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
            const QString& linha = linhas.at(i);
            if (Copy(linha, 8, 1) != QLatin1String("3"))
                continue;
            const QString segmento = Copy(linha, 14, 1);
            if (segmento == QLatin1String("T"))
                titulo = &boleto.AdicionarTitulo();
            if (!titulo)
                continue;

            if (segmento == QLatin1String("T")) {
                titulo->SeuNumero = ExtrairSeuNumeroRetorno(linha);
                titulo->NumeroDocumento = ExtrairNumeroDocumentoRetorno(linha);
                titulo->SetCarteira(Copy(linha, PosicaoCarteiraRetorno(), TamanhoCarteira));
                const QString carac = Copy(linha, 58, 1);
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
                const QString vencimento = DDMMYYYYComBarras(Copy(linha, 74, 8));
                if (vencimento != QLatin1String("00/00/0000"))
                    titulo->SetVencimento(LerDataBarras(vencimento));
                titulo->SetValorDocumento(ValorCentavos(linha, 82, 15, i));
                titulo->SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
                titulo->ValorDespesaCobranca = ValorCentavos(linha, 199, 15, i);
                titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(StrToIntDef(Copy(linha, 16, 2), 0));
                LerMotivosRejeicaoCNAB400(linha, *titulo);
            } else {
                titulo->ValorIOF = ValorCentavos(linha, 63, 15, i);
                titulo->ValorAbatimento = ValorCentavos(linha, 48, 15, i);
                titulo->ValorDesconto = ValorCentavos(linha, 33, 15, i);
                titulo->ValorMoraJuros = ValorCentavosDouble(linha, 18, 15, i);
                titulo->ValorOutrosCreditos = ValorCentavos(linha, 123, 15, i);
                titulo->ValorOutrasDespesas = ValorCentavos(linha, 108, 15, i);
                titulo->ValorRecebido = ValorCentavos(linha, 78, 15, i);
                const QString ocorrencia = ExtrairDataOcorrenciaRetorno(linha);
                if (ocorrencia != QLatin1String("00/00/0000"))
                    titulo->DataOcorrencia = LerDataBarras(ocorrencia);
                const QString credito = DDMMYYYYComBarras(Copy(linha, 146, 8));
                if (credito != QLatin1String("00/00/0000"))
                    titulo->DataCredito = LerDataBarras(credito);
                LerSegmentoComplementarCNAB240(linha, *titulo);
            }
        }
    } catch (...) {
        boleto.LimparListadeBoletos();
        throw;
    }
}

void TDODaBancoClass::LerDadosPixRetorno(TDODaTitulo&, const QString&) {}

} // namespace doda
