#include "DODaBancoBanrisul.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"

namespace doda {

using namespace DODaBoletoUtil;

namespace {

using T = TDODaTipoOcorrencia;

// Upper-cases the letters a to z only (accented letters stay).
QString MaiusculasAZ(QString texto)
{
    for (QChar& c : texto)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return texto;
}

bool Positivo(platform::Currency valor)
{
    return valor > platform::Currency();
}

int ValorDigito(const QString& texto, qsizetype i)
{
    const QChar c = texto.at(i);
    if (c < u'0' || c > u'9')
        throw EDODaBoleto(QStringLiteral("'%1' não é um número").arg(texto));
    return c.unicode() - u'0';
}

int RestoModulo11(const QString& texto)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        soma += ValorDigito(texto, i) * peso;
        peso = peso == 7 ? 2 : peso + 1;
    }
    return soma % 11;
}

} // namespace

TDODaBanrisul::TDODaBanrisul(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 41;
    Digito = 8;
    Nome = QStringLiteral("Banrisul");
    TamanhoMaximoNossoNum = 8;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 1;
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 20;
    CodigosMoraAceitos = QStringLiteral("0123");
    OrientacoesBanco.clear();
    OrientacoesBanco.append(QStringLiteral("SAC       BANRISUL - 0800 646 1515\r\nOUVIDORIA BANRISUL - 0800 644 2200"));
}

void TDODaBanrisul::ValidarDigitoAgencia() {}

QString TDODaBanrisul::CalcularDigitoDuplo(const QString& digitos)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const int p = ValorDigito(digitos, i) * peso;
        soma += p > 9 ? p - 9 : p;
        peso = peso == 2 ? 1 : 2;
    }
    int primeiro = soma % 10 == 0 ? 0 : 10 - soma % 10;
    for (;;) {
        const int resto = RestoModulo11(digitos + QString::number(primeiro));
        if (resto == 1) {
            primeiro = (primeiro + 1) % 10;
            continue;
        }
        return QString::number(primeiro) + QString::number(resto == 0 ? 0 : 11 - resto);
    }
}

QString TDODaBanrisul::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const QString produto = cedente.ResponEmissao == TDODaResponEmissao::tbCliEmite ? QStringLiteral("2")
                                                                                     : QStringLiteral("1");
    QString codigoCedente = cedente.CodigoCedente;
    if (LayoutVersaoArquivo >= 103 && codigoCedente.size() == 13)
        codigoCedente = codigoCedente.mid(4, 9);
    const QString campo = produto + QStringLiteral("1") + PadLeft(TrimCtrl(cedente.Agencia()).left(4), 4, u'0')
                          + PadLeft(OnlyNumber(codigoCedente), 7, u'0') + PadLeft(titulo.NossoNumero(), 8, u'0')
                          + QStringLiteral("40");
    const QString codigo = QStringLiteral("0419") + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10,
                                               QStringLiteral("Valor do documento"))
                           + campo + CalcularDigitoDuplo(campo);
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBanrisul::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    const QString numero = PadLeft(titulo.NossoNumero(), 8, u'0');
    return numero + u'.' + CalcularDigitoDuplo(numero);
}

QString TDODaBanrisul::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    if (LayoutVersaoArquivo >= 103)
        return c.CodigoCedente.size() == 13 ? c.CodigoCedente : c.Agencia() + c.CodigoCedente;
    QString texto = c.Agencia().left(4);
    if (!c.AgenciaDigito.isEmpty())
        texto += u'-' + c.AgenciaDigito;
    return texto + u'/' + c.CodigoCedente.left(7) + u'-' + c.CodigoCedente.mid(7, 2);
}

// ---------------------------------------------------------------- CNAB 400 remittance

QString TDODaBanrisul::CodigoEmpresa() const
{
    const TDODaCedente& c = Cedente();
    return PadLeft(TrimCtrl(c.Agencia()).left(4) + OnlyNumber(c.CodigoCedente), 13, u'0');
}

void TDODaBanrisul::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    ValorTotalRemessa = platform::Currency();
    TDODaRegistroCNAB r = Registro(QStringLiteral("Header CNAB 400"), 400);
    r.Fixo(1, 9, QStringLiteral("01REMESSA"), QStringLiteral("Identificação do arquivo"))
        .Brancos(10, 26)
        .Num(27, 39, CodigoEmpresa(), QStringLiteral("Código da empresa"))
        .Brancos(40, 46)
        .Alfa(47, 76, Cedente().Nome, QStringLiteral("Nome da empresa"))
        .Fixo(77, 87, QStringLiteral("041BANRISUL"), QStringLiteral("Banco"))
        .Brancos(88, 94)
        .Data(95, 100, Boleto().Agora().date(), QStringLiteral("Data de gravação"))
        .Brancos(101, 394)
        .Num(395, 400, 1, QStringLiteral("Sequência do registro"));
    linhas.append(MaiusculasAZ(r.Texto()));
}

void TDODaBanrisul::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const QDate vencimento = titulo.Vencimento();
    const bool protesto = titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento;
    const bool baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > vencimento;

    if (titulo.CodigoMora().isEmpty())
        titulo.SetCodigoMora(QStringLiteral("0"));
    if (protesto) {
        if (TrimCtrl(titulo.Instrucao1).isEmpty())
            titulo.Instrucao1 = QStringLiteral("09");
    } else if (baixa) {
        if (TrimCtrl(titulo.Instrucao1).isEmpty())
            titulo.Instrucao1 = QStringLiteral("15");
    } else {
        titulo.Instrucao1 = QStringLiteral("23");
    }
    if (titulo.PercentualMulta > 0 && TrimCtrl(titulo.Instrucao2).isEmpty())
        titulo.Instrucao2 = QStringLiteral("18");

    QString ocorrencia = QStringLiteral("01");
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: ocorrencia = QStringLiteral("02"); break;
    case T::toRemessaConcederAbatimento: ocorrencia = QStringLiteral("04"); break;
    case T::toRemessaCancelarAbatimento: ocorrencia = QStringLiteral("05"); break;
    case T::toRemessaAlterarVencimento: ocorrencia = QStringLiteral("06"); break;
    case T::toRemessaProtestar: ocorrencia = QStringLiteral("09"); break;
    case T::toRemessaSustarProtesto: ocorrencia = QStringLiteral("10"); break;
    case T::toRemessaAlterarNumeroDiasProtesto: ocorrencia = QStringLiteral("16"); break;
    default: break;
    }
    QString carteira = QStringLiteral("1");
    if (titulo.CaracTitulo == TDODaCaracTitulo::tcVinculada)
        carteira = QStringLiteral("C");
    else if (titulo.CaracTitulo == TDODaCaracTitulo::tcVendor)
        carteira = QStringLiteral("F");
    QString emissao = QStringLiteral("08");
    if (cedente.ResponEmissao == TDODaResponEmissao::tbBancoEmite)
        emissao = QStringLiteral("06");
    else if (cedente.ResponEmissao == TDODaResponEmissao::tbBancoReemite)
        emissao = QStringLiteral("04");
    const QString tipoSacado = sacado.Pessoa == TDODaPessoa::pFisica     ? QStringLiteral("01")
                               : sacado.Pessoa == TDODaPessoa::pJuridica ? QStringLiteral("02")
                                                                          : QStringLiteral("99");
    auto valorOuBrancos = [](TDODaRegistroCNAB& r, int de, int ate, platform::Currency valor, const QString& campo) {
        if (Positivo(valor))
            r.Valor(de, ate, valor, campo);
        else
            r.Brancos(de, ate);
    };
    const QString nossoNumero = PadRight(titulo.NossoNumero(), 8, u'0');

    TDODaRegistroCNAB r = Registro(QStringLiteral("Detalhe CNAB 400"), 400);
    r.Fixo(1, 1, QStringLiteral("1"), QStringLiteral("Tipo de registro"))
        .Brancos(2, 17)
        .Num(18, 30, CodigoEmpresa(), QStringLiteral("Código da empresa"))
        .Brancos(31, 37)
        .Alfa(38, 62, titulo.SeuNumero, QStringLiteral("Uso da empresa"))
        .Num(63, 70, nossoNumero, QStringLiteral("Nosso número"))
        .Fixo(71, 72, CalcularDigitoDuplo(nossoNumero), QStringLiteral("Dígitos do nosso número"))
        .Alfa(73, 104, titulo.Mensagem.isEmpty() ? QString() : titulo.Mensagem.first(), QStringLiteral("Mensagem"))
        .Brancos(105, 107)
        .Fixo(108, 108, carteira, QStringLiteral("Carteira"))
        .Fixo(109, 110, ocorrencia, QStringLiteral("Código de ocorrência"))
        .Alfa(111, 120, titulo.NumeroDocumento, QStringLiteral("Número do documento"))
        .Data(121, 126, vencimento, QStringLiteral("Vencimento"))
        .Valor(127, 139, titulo.ValorDocumento(), QStringLiteral("Valor do título"))
        .Fixo(140, 142, QStringLiteral("041"), QStringLiteral("Banco"))
        .Brancos(143, 147)
        .Fixo(148, 149, emissao, QStringLiteral("Tipo de emissão"))
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? QStringLiteral("A") : QStringLiteral("N"),
              QStringLiteral("Aceite"))
        .Data(151, 156, titulo.DataDocumento, QStringLiteral("Data de emissão"))
        .AlfaDireita(157, 158, TrimCtrl(titulo.Instrucao1), QStringLiteral("Instrução 1"))
        .AlfaDireita(159, 160, TrimCtrl(titulo.Instrucao2), QStringLiteral("Instrução 2"))
        .AlfaDireita(161, 161, TrimCtrl(titulo.CodigoMora()), QStringLiteral("Código de juros"));
    if (titulo.ValorMoraJuros > 0)
        r.Num(162, 173, RoundToEven(titulo.ValorMoraJuros * 100), QStringLiteral("Juros de mora"));
    else
        r.Brancos(162, 173);
    if (titulo.DataDesconto.isValid())
        r.Data(174, 179, titulo.DataDesconto, QStringLiteral("Data do desconto"));
    else
        r.Brancos(174, 179);
    valorOuBrancos(r, 180, 192, titulo.ValorDesconto, QStringLiteral("Valor do desconto"));
    valorOuBrancos(r, 193, 205, titulo.ValorIOF, QStringLiteral("Valor do IOF"));
    valorOuBrancos(r, 206, 218, titulo.ValorAbatimento, QStringLiteral("Valor do abatimento"));
    r.Fixo(219, 220, tipoSacado, QStringLiteral("Tipo de inscrição do pagador"))
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), QStringLiteral("CNPJ/CPF do pagador"))
        .Alfa(235, 269, sacado.NomeSacado, QStringLiteral("Nome do pagador"))
        .Brancos(270, 274)
        .Alfa(275, 314, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento,
              QStringLiteral("Endereço do pagador"))
        .Brancos(315, 321);
    if (titulo.PercentualMulta > 0)
        r.Num(322, 324, RoundToEven(titulo.PercentualMulta * 10), QStringLiteral("Percentual de multa"));
    else
        r.Brancos(322, 324);
    const bool jurosDepois = titulo.DataMoraJuros.isValid() && titulo.DataMoraJuros > vencimento;
    r.Num(325, 326, jurosDepois ? vencimento.daysTo(titulo.DataMoraJuros) : 0, QStringLiteral("Dias para os juros"))
        .Fixo(327, 334, PadRight(OnlyNumber(sacado.CEP), 8, u'0'), QStringLiteral("CEP do pagador"))
        .Alfa(335, 349, sacado.Cidade, QStringLiteral("Cidade do pagador"))
        .Alfa(350, 351, sacado.UF, QStringLiteral("UF do pagador"))
        .Brancos(352, 369);
    if (protesto)
        r.Num(370, 371, vencimento.daysTo(titulo.DataProtesto()), QStringLiteral("Dias de protesto"));
    else if (baixa)
        r.Num(370, 371, vencimento.daysTo(titulo.DataBaixa), QStringLiteral("Dias para a baixa"));
    else
        r.Brancos(370, 371);
    r.Brancos(372, 394).Num(395, 400, static_cast<qint64>(linhas.size()) + 1, QStringLiteral("Sequência do registro"));
    const QString texto = MaiusculasAZ(r.Texto());
    ValorTotalRemessa = ValorTotalRemessa + titulo.ValorDocumento();
    linhas.append(texto);
}

void TDODaBanrisul::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(QStringLiteral("Trailer CNAB 400"), 400);
    r.Fixo(1, 1, QStringLiteral("9"), QStringLiteral("Tipo de registro"))
        .Brancos(2, 27)
        .Valor(28, 40, ValorTotalRemessa, QStringLiteral("Valor total da remessa"))
        .Brancos(41, 394)
        .Num(395, 400, static_cast<qint64>(linhas.size()) + 1, QStringLiteral("Sequência do registro"));
    linhas.append(MaiusculasAZ(r.Texto()));
}

} // namespace doda
