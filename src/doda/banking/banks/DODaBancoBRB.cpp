#include "DODaBancoBRB.h"

#include "DODaBancoApoio.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

// The digits of a key; a character that is no digit is refused with the conversion error.
int DigitoDe(QChar c)
{
    if (c < u'0' || c > u'9')
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(c));
    return c.unicode() - u'0';
}

int PrimeiroDigito(const QString& chave)
{
    int soma = 0, peso = 2;
    const QString c = chave.left(23);
    for (qsizetype i = c.size() - 1; i >= 0; --i) {
        int p = DigitoDe(c.at(i)) * peso;
        if (p > 9)
            p -= 9;
        soma += p;
        peso = peso == 2 ? 1 : 2;
    }
    const int r = soma % 10;
    return r == 0 ? 0 : 10 - r;
}

QString UmDigito(const QString& texto)
{
    return texto.isEmpty() ? u"0"_s : texto.left(1);
}

} // namespace

TDODaBancoBRB::TDODaBancoBRB(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Digito = 1;
    Nome = QStringLiteral("BRB");
    Numero = 70;
    TamanhoMaximoNossoNum = 12;
    TamanhoAgencia = 3;
    TamanhoConta = 6;
    TamanhoCarteira = 3;
    LayoutVersaoArquivo = 75;
}

QString TDODaBancoBRB::Modulo11BRB(const QString& digitos, int pesoMaximo, bool resto)
{
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += DigitoDe(digitos.at(i)) * peso;
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    const int r = soma % 11;
    if (resto)
        return QString::number(r);
    return r == 0 || r == 1 || r == 10 ? u"1"_s : QString::number(11 - r);
}

QString TDODaBancoBRB::CalcularDigitosCampoLivreBRB(const QString& chave)
{
    int primeiro = PrimeiroDigito(chave);
    for (;;) {
        const int r = Modulo11BRB(chave.left(23) + QString::number(primeiro), 7, true).toInt();
        if (r == 0)
            return QString::number(primeiro) + u'0';
        if (r > 1)
            return QString::number(primeiro) + QString::number(11 - r);
        primeiro = (primeiro + 1) % 10;
    }
}

QString TDODaBancoBRB::MontarCampoLivreBRB(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString modalidade = TrimCtrl(c.Modalidade);
    if (modalidade.isEmpty())
        throw platform::Exception(u"Campo Modalidade não informado, impossivel continuar."_s);
    // The slip number is taken as digits (it may be longer than a 32-bit number); the key holds
    // six of them: a longer number is refused with the key's limit, never cut.
    const QString nosso = titulo.NossoNumero().trimmed();
    if (nosso.isEmpty() || OnlyNumber(nosso) != nosso)
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(titulo.NossoNumero()));
    qsizetype zeros = 0;
    while (zeros < nosso.size() - 1 && nosso.at(zeros) == u'0')
        ++zeros;
    const QString numero = nosso.mid(zeros);
    if (numero.size() > 6)
        throw EDODaBoleto(u"O nosso número %1 não cabe nos 6 dígitos que o BRB reserva a ele no código de barras"_s
                              .arg(numero));
    const QString chave = u"000"_s + doda::PadLeft(OnlyNumber(c.Agencia()), 3, u'0')
                          + doda::PadLeft(OnlyNumber(c.Conta()), 6, u'0') + UmDigito(c.ContaDigito)
                          + modalidade.left(1) + doda::PadLeft(numero, 6, u'0') + u"070"_s;
    return chave + CalcularDigitosCampoLivreBRB(chave);
}

QString TDODaBancoBRB::CodigoBarras44(const TDODaTitulo& titulo)
{
    const QString campo = MontarCampoLivreBRB(titulo);
    const QString codigo = u"0709"_s + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + campo;
    return codigo.left(4) + Modulo11BRB(codigo, 9, false) + codigo.mid(4);
}

QString TDODaBancoBRB::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return MontarCampoLivreBRB(titulo).mid(13, 12);
}

QString TDODaBancoBRB::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    bool ok = false;
    const qint64 conta = c.Conta().trimmed().toLongLong(&ok);
    if (!ok)
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(c.Conta()));
    // "000,000": at least six digits, a point between the groups of three.
    QString digitos = doda::PadLeft(QString::number(conta), 6, u'0');
    for (qsizetype i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, u'.');
    return u"000-"_s + doda::PadLeft(c.Agencia(), 3, u'0') + u'.' + digitos + u'-' + UmDigito(c.ContaDigito);
}

TDODaTipoOcorrencia TDODaBancoBRB::CodigoParaTipoOcorrencia(int codigo)
{
    switch (codigo) {
    case 0: return T::toRetornoBaixadoPorDevolucao;
    case 2: return T::toRetornoRegistroConfirmado;
    case 5: return T::toRetornoLiquidadoSemRegistro;
    case 6:
    case 9: return T::toRetornoLiquidado;
    default: return T::toRetornoOutrasOcorrencias;
    }
}

// ---------------------------------------------------------------- remittance

void TDODaBancoBRB::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const QDateTime agora = Boleto().Agora();
    // The bank's header has 39 characters; every record of the file is 400 wide, so the rest is blank.
    TDODaRegistroCNAB r = Registro(u"Header DCB"_s, 400);
    r.Fixo(1, 6, u"DCB001"_s)
        .Num(7, 9, LayoutVersaoArquivo, u"Versão do layout"_s)
        .Num(10, 12, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Num(13, 18, OnlyNumber(c.Conta()), u"Conta"_s)
        .Num(19, 19, UmDigito(c.ContaDigito), u"Dígito da conta"_s)
        .Fixo(20, 27, agora.date().toString(u"yyyyMMdd"_s), u"Data de geração"_s)
        .Fixo(28, 33, agora.time().toString(u"hhmmss"_s), u"Hora de geração"_s)
        .Num(34, 39, Boleto().ListadeBoletosCount() + 1, u"Quantidade de registros"_s)
        .Brancos(40, 400);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoBRB::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();

    QString pessoa = u"9"_s;
    if (s.Pessoa == TDODaPessoa::pFisica)
        pessoa = u"1"_s;
    else if (s.Pessoa == TDODaPessoa::pJuridica)
        pessoa = u"2"_s;

    const QString especieDoc = titulo.EspecieDoc.toUpper();
    QString especie = u"39"_s;
    if (especieDoc == u"DM"_s)
        especie = u"21"_s;
    else if (especieDoc == u"NP"_s)
        especie = u"22"_s;
    else if (especieDoc == u"RC"_s)
        especie = u"25"_s;
    else if (especieDoc == u"DP"_s)
        especie = u"31"_s;

    const int modalidade = StrToIntDef(c.Modalidade, 1);
    const QString nosso = modalidade == 1 || modalidade == 2 ? doda::PadLeft(NossoNumeroFormatado(titulo), 12, u'0')
                                                             : QString(12, u'0');

    const QDate vencimento = titulo.Vencimento();
    QString juros = u"00"_s;
    titulo.Instrucao1 = u"00"_s;
    if (titulo.ValorMoraJuros > 0) {
        juros = u"50"_s;
        titulo.Instrucao1 = u"01"_s;
    }
    QString dias1 = u"00"_s, dias2 = u"00"_s;
    titulo.Instrucao2 = titulo.PercentualMulta > 0 ? u"03"_s : u"00"_s;

    if (titulo.DataLimitePagto.isValid()) {
        const QString dias = IntToStrZeroCampo(vencimento.daysTo(titulo.DataLimitePagto), 2, u"Dias do limite de pagamento"_s);
        const QString codigo = titulo.DataLimitePagto == vencimento ? u"13"_s : u"94"_s;
        if (titulo.Instrucao1 == u"00"_s) {
            titulo.Instrucao1 = codigo;
            dias1 = dias;
        } else if (titulo.Instrucao2 == u"00"_s) {
            titulo.Instrucao2 = codigo;
            dias2 = dias;
        }
    }
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento) {
        const qint64 dias = titulo.TipoDiasProtesto() == TDODaTipoDias::diCorridos ? vencimento.daysTo(titulo.DataProtesto())
                                                                                   : titulo.DiasDeProtesto();
        if (titulo.Instrucao1.trimmed() != u"00"_s) {
            titulo.Instrucao2 = titulo.Instrucao1;
            dias2 = dias1;
        }
        titulo.Instrucao1 = u"09"_s;
        dias1 = IntToStrZeroCampo(dias, 2, u"Dias de protesto"_s);
    }

    const bool desconto = Positivo(titulo.ValorDesconto);
    // A convênio of fewer than four characters is written zero-filled on the left.
    const QString convenio = c.Convenio.trimmed().isEmpty() ? u"0050"_s : doda::PadLeft(c.Convenio.left(4), 4, u'0');

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 2, u"01"_s)
        .Num(3, 5, c.Agencia(), u"Agência"_s)
        .Num(6, 11, c.Conta(), u"Conta"_s)
        .Num(12, 12, UmDigito(c.ContaDigito), u"Dígito da conta"_s)
        .Alfa(13, 26, OnlyAlphaNum(s.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(27, 61, s.NomeSacado, u"Nome do pagador"_s)
        .Alfa(62, 96, s.Logradouro + u", "_s + s.Numero + u' ' + s.Complemento, u"Endereço do pagador"_s)
        .Alfa(97, 111, s.Cidade, u"Cidade do pagador"_s)
        .Alfa(112, 113, s.UF, u"UF do pagador"_s)
        .Fixo(114, 121, doda::PadRight(OnlyNumber(s.CEP), 8, u'0'), u"CEP do pagador"_s)
        .Fixo(122, 122, pessoa, u"Tipo do pagador"_s)
        .Alfa(123, 135, titulo.SeuNumero, u"Seu número"_s)
        .Alfa(136, 136, c.Modalidade, u"Modalidade"_s)
        .Fixo(137, 144, titulo.DataDocumento.isValid() ? titulo.DataDocumento.toString(u"ddMMyyyy"_s) : u"00000000"_s,
              u"Data de emissão"_s)
        .Fixo(145, 146, especie, u"Espécie"_s)
        .Fixo(147, 148, u"00"_s)
        .Fixo(149, 150, u"02"_s)
        .Fixo(151, 153, u"070"_s)
        .Fixo(154, 157, convenio, u"Convênio"_s)
        .Brancos(158, 187)
        .Data(188, 195, vencimento, u"Vencimento"_s)
        .Valor(196, 209, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(210, 221, nosso, u"Nosso número"_s)
        .Fixo(222, 223, juros, u"Código de juros"_s)
        .Num(224, 237, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Valor(238, 251, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(252, 253, desconto ? u"53"_s : u"00"_s, u"Código do desconto"_s)
        .Fixo(254, 261, desconto && titulo.DataDesconto.isValid() ? titulo.DataDesconto.toString(u"ddMMyyyy"_s) : u"00000000"_s,
              u"Data do desconto"_s)
        .Valor(262, 275, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Num(276, 277, titulo.Instrucao1, u"Instrução 1"_s)
        .Fixo(278, 279, dias1, u"Dias da instrução 1"_s)
        .Num(280, 281, titulo.Instrucao2, u"Instrução 2"_s)
        .Fixo(282, 283, dias2, u"Dias da instrução 2"_s)
        .Num(284, 288, RoundToEven(titulo.PercentualMulta * 100), u"Multa"_s)
        .Alfa(289, 328, c.Nome, u"Nome do beneficiário"_s)
        .Brancos(329, 400);
    linhas.append(Maiusculas(r.Texto()));
}

// ---------------------------------------------------------------- return file

void TDODaBancoBRB::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    if (linhas.isEmpty())
        return;
    const RestaurarLayout restaurar(*this);
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Alfa(3, 9).toUpper() != u"RETORNO"_s)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);
    boleto.DataArquivo = DataDe(h, 95, 102);
    boleto.LimparListadeBoletos();

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(93, 105);
        titulo.NumeroDocumento = l.Alfa(129, 140);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(109, 110));
        titulo.DataOcorrencia = DataDe(l, 111, 118);
        if (l.Num(149, 156) != 0)
            titulo.SetVencimento(DataDe(l, 149, 156));
        titulo.SetValorDocumento(l.Valor(157, 169));
        titulo.ValorIOF = l.Valor(219, 231);
        titulo.ValorAbatimento = l.Valor(232, 244);
        titulo.ValorDesconto = l.Valor(245, 257);
        titulo.ValorMoraJuros = l.Valor(206, 218).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(284, 296);
        titulo.ValorRecebido = l.Valor(258, 270);
        titulo.SetNossoNumero(l.Alfa(71, 82));
        titulo.ValorDespesaCobranca = l.Valor(180, 192);
        if (l.Num(300, 307) != 0)
            titulo.DataBaixa = DataDe(l, 300, 307);
    }
}

} // namespace doda
