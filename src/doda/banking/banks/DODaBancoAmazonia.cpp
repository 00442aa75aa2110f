#include "DODaBancoAmazonia.h"
#include "DODaBancoMotivosAmazonia.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;

namespace {

// Characters 1 to 11 weighted 7, 8, 9, 2, 3, ..., 9 from the left; the sum modulo 11.
int CalcularRestoNossoNumero(const QString& texto)
{
    static const int pesos[] = {7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    int soma = 0;
    for (int i = 0; i < 11; ++i) {
        const QChar c = i < texto.size() ? texto.at(i) : QChar(u' ');
        if (c >= u'0' && c <= u'9')
            soma += (c.unicode() - u'0') * pesos[i];
    }
    return soma % 11;
}

const QString kCarteira001 = u"001"_s;

} // namespace

TDODaBancoAmazonia::TDODaBancoAmazonia(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 3;
    Digito = 5;
    Nome = u"Banco da Amazônia"_s;
    TamanhoMaximoNossoNum = 16;
    TamanhoAgencia = 3;
    TamanhoCarteira = 3;
    TamanhoConta = 7;
    CodigosMoraAceitos = u"123"_s;
}

int TDODaBancoAmazonia::AjustarNossoNumero(const QString& carteira, const QString&, const QString&)
{
    int tamanho = carteira == kCarteira001 ? 20 : 10;
    const QString convenio = Cedente().Convenio;
    if (convenio.isEmpty())
        throw platform::Exception(u"Banco da Amazonia requer que o número do convênio seja informado."_s);
    if (TrimCtrl(convenio).size() <= 4 && tamanho != 20)
        tamanho = 16;
    return tamanho;
}

QString TDODaBancoAmazonia::PreencherNossoNumero(const TDODaTitulo& titulo)
{
    const int tamanho = AjustarNossoNumero(titulo.Carteira(), titulo.NossoNumero(), QString());
    return titulo.Carteira() == kCarteira001 ? doda::PadRight(titulo.NossoNumero(), tamanho, u' ')
                                            : doda::PadLeft(titulo.NossoNumero(), tamanho, u'0');
}

QString TDODaBancoAmazonia::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const QString digitos = OnlyNumber(titulo.NossoNumero());
    const QString texto = titulo.Carteira() == kCarteira001 ? doda::PadRight(digitos, TamanhoMaximoNossoNum, u' ')
                                                           : doda::PadLeft(digitos, TamanhoMaximoNossoNum, u'0');
    const int resto = CalcularRestoNossoNumero(texto);
    if (resto == 0)
        return u"0"_s;
    if (resto == 1)
        return u"X"_s;
    return QString::number(11 - resto);
}

QString TDODaBancoAmazonia::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    const QString texto = PreencherNossoNumero(titulo);
    if (Cedente().Convenio.size() == 4 && titulo.Carteira() != kCarteira001)
        return texto + u'.' + CalcularDigitoNossoNumero(titulo);
    return texto;
}

QString TDODaBancoAmazonia::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u" / "_s + QString::number(StrToIntDef(c.Conta(), 0)) + u'-'
           + c.ContaDigito;
}

QString TDODaBancoAmazonia::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString nosso = OnlyNumber(titulo.NossoNumero());
    QString campo;
    if (titulo.Carteira() == kCarteira001)
        campo = c.Agencia() + c.AgenciaDigito + (nosso.size() > 7 ? nosso.right(7) : nosso)
                + (titulo.Vencimento().isValid() ? titulo.Vencimento().toString(u"ddMMyy"_s) : u"000000"_s)
                + u"00000000"_s;
    else
        campo = doda::PadLeft(OnlyNumber(c.Agencia()), TamanhoAgencia, u'0')
                + doda::PadLeft(OnlyNumber(c.AgenciaDigito), 1, u'0') + doda::PadLeft(OnlyNumber(c.Convenio), 4, u'0')
                + doda::PadLeft(nosso, TamanhoMaximoNossoNum, u'0') + u'8';
    // A free field of another width would give a barcode no bank reads: refused, not printed.
    bool digitos = campo.size() == 25;
    for (const QChar ch : campo)
        digitos = digitos && ch >= u'0' && ch <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"O campo livre do código de barras do %1 tem de ter 25 dígitos: \"%2\""_s.arg(Nome, campo));
    const QString codigo = IntToStrZero(Numero, 3) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + campo;
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBancoAmazonia::NomeArquivoRemessa()
{
    TDODaBoleto& boleto = Boleto();
    const QDir pasta(boleto.DirArqRemessa);
    if (!boleto.NomeArqRemessa.isEmpty())
        return pasta.filePath(boleto.NomeArqRemessa);
    const QString sufixo = boleto.LayoutRemessa == TDODaLayoutRemessa::c400 ? u"_CNAB400REM"_s : u"_CNAB240REM"_s;
    const QString base = pasta.filePath(u"VAN_AMZ"_s + boleto.Agora().date().toString(u"yyyyMMdd"_s)
                                        + doda::PadLeft(Cedente().CodigoCedente, 11, u'0') + sufixo);
    // The three-digit counter has 999 names a day; past them the search ends with an error.
    for (int sequencia = 1; sequencia <= 999; ++sequencia) {
        const QString nome = base + u'.' + IntToStrZero(sequencia, 3);
        if (!QFileInfo::exists(nome))
            return nome;
    }
    throw EDODaBoleto(u"Não há nome livre para o arquivo de remessa de hoje na pasta:\r\n"_s + boleto.DirArqRemessa);
}

void TDODaBancoAmazonia::GerarHeaderRemessaCNAB400(int, QStringList&)
{
    throw platform::Exception(u"CNAB 400 não implementado."_s);
}

void TDODaBancoAmazonia::GerarDetalheRemessaCNAB400(TDODaTitulo&, QStringList&)
{
    throw platform::Exception(u"CNAB 400 não implementado."_s);
}

void TDODaBancoAmazonia::GerarTrailerRemessaCNAB400(QStringList&)
{
    throw platform::Exception(u"CNAB 400 não implementado."_s);
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoAmazonia::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    TDODaBoleto& boleto = Boleto();
    const TDODaCedente& cedente = Cedente();
    const QDateTime agora = boleto.Agora();
    const QString pessoa = cedente.TipoInscricao == TDODaPessoaCedente::pFisica ? u"1"_s : u"2"_s;
    const QString documento = OnlyAlphaNum(cedente.CNPJCPF());
    auto umOuZero = [](const QString& t) { return doda::PadRight(t, 1, u'0'); };
    FRegistrosLote = 0;

    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"0"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, pessoa, u"Tipo de inscrição"_s)
        .Num(19, 32, documento, u"CNPJ/CPF"_s)
        .Alfa(33, 52, OnlyNumber(cedente.Convenio), u"Convênio"_s)
        .Num(53, 57, OnlyNumber(cedente.Agencia()), u"Agência"_s)
        .Fixo(58, 58, umOuZero(cedente.AgenciaDigito), u"Dígito da agência"_s)
        .Num(59, 70, cedente.Conta(), u"Conta"_s)
        .Num(71, 71, cedente.ContaDigito, u"Dígito da conta"_s)
        .Brancos(72, 72)
        .Alfa(73, 102, TiraAcentos(cedente.Nome), u"Nome da empresa"_s)
        .Alfa(103, 132, u"BANCO DA AMAZONIA"_s, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"hhmmss"_s), u"Hora de geração"_s)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Fixo(164, 166, u"090"_s)
        .Fixo(167, 171, u"00000"_s)
        .Brancos(172, 191)
        .Alfa(192, 211, boleto.Homologacao ? u"REMESSA-TESTE"_s : u"REMESSA-PRODUCAO"_s, u"Uso da empresa"_s)
        .Brancos(212, 240);

    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Fixo(10, 11, u"01"_s)
        .Brancos(12, 13)
        .Fixo(14, 16, u"047"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, pessoa, u"Tipo de inscrição"_s)
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .Alfa(34, 53, OnlyNumber(cedente.Convenio), u"Convênio"_s)
        .Num(54, 58, OnlyNumber(cedente.Agencia()), u"Agência"_s)
        .Fixo(59, 59, umOuZero(cedente.AgenciaDigito), u"Dígito da agência"_s)
        .Num(60, 71, cedente.Conta(), u"Conta"_s)
        .Fixo(72, 72, umOuZero(cedente.ContaDigito), u"Dígito da conta"_s)
        .Brancos(73, 73)
        .Alfa(74, 103, TiraAcentos(cedente.Nome), u"Nome da empresa"_s)
        .Brancos(104, 143)
        .Brancos(144, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Zeros(200, 207)
        .Brancos(208, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

QString TDODaBancoAmazonia::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    using AmazoniaT = TDODaTipoOcorrencia;
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const platform::Currency zero;
    auto umOuZero = [](const QString& t) { return doda::PadRight(t, 1, u'0'); };

    // The nosso-número field: number without leading zeros and digit, in at most seven characters.
    const int tamanho = AjustarNossoNumero(titulo.Carteira(), titulo.NossoNumero(), QString());
    const int k = StrToIntDef(titulo.Carteira(), 0);
    QString numero, digito;
    if ((k == 11 || k == 31 || k == 51 || k == 12 || k == 15 || k == 17)
        && cedente.ResponEmissao != TDODaResponEmissao::tbCliEmite && StrToIntDef(titulo.NossoNumero(), 0) == 0) {
        numero = QString(20, u'0');
        digito = u" "_s;
    } else {
        numero = PreencherNossoNumero(titulo);
        if (tamanho != 20 && cedente.Convenio.size() != 7)
            digito = CalcularDigitoNossoNumero(titulo);
    }
    while (numero.size() > 1 && numero.startsWith(u'0'))
        numero.remove(0, 1);
    QString nossoNumero = numero.trimmed() + digito;
    if (digito == u" "_s)
        nossoNumero = numero + digito;
    nossoNumero = doda::PadLeft(nossoNumero, std::max<qsizetype>(nossoNumero.size(), 7), u'0');
    if (nossoNumero.size() > 7)
        throw EDODaBoleto(u"Registro \"Segmento P CNAB 240\": o nosso número \"%1\" não cabe nas 7 posições do campo \"Nosso número\""_s
                              .arg(nossoNumero));

    QString ocorrencia = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case AmazoniaT::toRemessaBaixar: ocorrencia = u"02"_s; break;
    case AmazoniaT::toRemessaConcederAbatimento: ocorrencia = u"04"_s; break;
    case AmazoniaT::toRemessaCancelarAbatimento: ocorrencia = u"05"_s; break;
    case AmazoniaT::toRemessaAlterarVencimento: ocorrencia = u"06"_s; break;
    case AmazoniaT::toRemessaConcederDesconto: ocorrencia = u"07"_s; break;
    case AmazoniaT::toRemessaCancelarDesconto: ocorrencia = u"08"_s; break;
    case AmazoniaT::toRemessaProtestar: ocorrencia = u"09"_s; break;
    case AmazoniaT::toRemessaCancelarInstrucaoProtesto: ocorrencia = u"10"_s; break;
    case AmazoniaT::toRemessaAlterarNomeEnderecoSacado: ocorrencia = u"12"_s; break;
    case AmazoniaT::toRemessaDispensarJuros: ocorrencia = u"31"_s; break;
    default: break;
    }

    static const std::map<QString, QString> especies = {{u"DM"_s, u"02"_s}, {u"RC"_s, u"17"_s}, {u"NP"_s, u"12"_s},
                                                        {u"NS"_s, u"16"_s}, {u"ND"_s, u"19"_s}, {u"DS"_s, u"04"_s}};
    const auto especie = especies.find(titulo.EspecieDoc);
    if (especie != especies.end())
        titulo.EspecieDoc = especie->second;

    QString emissao = u"22"_s; // also for slips the bank pre-issued: the payee hands them out
    switch (cedente.ResponEmissao) {
    case TDODaResponEmissao::tbBancoEmite: emissao = u"11"_s; break;
    case TDODaResponEmissao::tbBancoReemite: emissao = u"41"_s; break;
    case TDODaResponEmissao::tbBancoNaoReemite: emissao = u"52"_s; break;
    default: break;
    }

    const QDate vencimento = titulo.Vencimento();
    const QDate protesto = titulo.DataProtesto();
    const bool comProtesto = protesto.isValid() && protesto > vencimento;
    const bool baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > vencimento;
    QString codigoBaixa = u"2"_s;
    if (ocorrencia == u"31"_s && baixa)
        codigoBaixa = u"3"_s;
    else if (!protesto.isValid() || !(protesto > vencimento) || baixa)
        codigoBaixa = u"1"_s;
    const bool desconto = titulo.ValorDesconto > zero;
    const bool multa = titulo.PercentualMulta > 0;

    auto inicio = [&](TDODaRegistroCNAB& r, const QString& segmento) -> TDODaRegistroCNAB& {
        ++FRegistrosLote;
        return r.Num(1, 3, Numero, u"Número do banco"_s)
            .Fixo(4, 7, u"0001"_s)
            .Fixo(8, 8, u"3"_s)
            .Num(9, 13, FRegistrosLote, u"Número do registro no lote"_s)
            .Fixo(14, 14, segmento)
            .Brancos(15, 15)
            .Fixo(16, 17, ocorrencia, u"Código de movimento"_s);
    };

    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    inicio(p, u"P"_s)
        .Num(18, 22, cedente.Agencia(), u"Agência"_s)
        .Fixo(23, 23, umOuZero(cedente.AgenciaDigito), u"Dígito da agência"_s)
        .Num(24, 35, cedente.Conta(), u"Conta"_s)
        .Fixo(36, 36, umOuZero(cedente.ContaDigito), u"Dígito da conta"_s)
        .Brancos(37, 37)
        .Alfa(38, 57, nossoNumero, u"Nosso número"_s)
        .Fixo(58, 58, QString::number(k).left(1), u"Carteira"_s)
        .Fixo(59, 59, u"1"_s)
        .Fixo(60, 60, cedente.TipoDocumento == TDODaTipoDocumento::Escritural ? u"2"_s : u"1"_s, u"Tipo de documento"_s)
        .Fixo(61, 62, emissao, u"Emissão e distribuição"_s)
        .Alfa(63, 77, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(78, 85, vencimento, u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Num(101, 105, cedente.Agencia(), u"Agência cobradora"_s)
        .Fixo(106, 106, umOuZero(cedente.AgenciaDigito), u"Dígito da agência cobradora"_s)
        .Alfa(107, 108, titulo.EspecieDoc, u"Espécie do título"_s)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, titulo.ValorMoraJuros > 0 ? u"1"_s : u"3"_s, u"Código de juros"_s)
        .Data(119, 126, titulo.ValorMoraJuros > 0 ? titulo.DataMoraJuros : QDate(), u"Data de juros"_s)
        .Num(127, 141, titulo.ValorMoraJuros > 0 ? RoundToEven(titulo.ValorMoraJuros * 100) : 0, u"Juros"_s)
        .Fixo(142, 142, !desconto ? u"0"_s : (titulo.DataDesconto.isValid() ? u"1"_s : u"3"_s), u"Código do desconto"_s)
        .Data(143, 150, desconto ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(151, 165, desconto ? titulo.ValorDesconto : zero, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, !comProtesto ? u"3"_s : (vencimento.daysTo(protesto) > 5 ? u"1"_s : u"2"_s), u"Código de protesto"_s)
        .Num(222, 223, comProtesto ? vencimento.daysTo(protesto) : 0, u"Dias de protesto"_s)
        .Fixo(224, 224, codigoBaixa, u"Código de baixa"_s)
        .Num(225, 227, baixa ? vencimento.daysTo(titulo.DataBaixa) : 0, u"Dias para baixa"_s)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 239)
        .Brancos(240, 240);

    TDODaRegistroCNAB q = Registro(u"Segmento Q CNAB 240"_s, 240);
    inicio(q, u"Q"_s)
        .Fixo(18, 18, sacado.Pessoa == TDODaPessoa::pJuridica ? u"2"_s : u"1"_s, u"Tipo de inscrição do pagador"_s)
        .Num(19, 33, OnlyAlphaNum(sacado.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .AlfaDireita(34, 73, TiraAcentos(sacado.NomeSacado), u"Nome do pagador"_s)
        .AlfaDireita(74, 113, TiraAcentos(sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento),
                     u"Endereço do pagador"_s)
        .AlfaDireita(114, 128, TiraAcentos(sacado.Bairro), u"Bairro do pagador"_s)
        .AlfaDireita(129, 136, sacado.CEP, u"CEP do pagador"_s)
        .AlfaDireita(137, 151, TiraAcentos(sacado.Cidade), u"Cidade do pagador"_s)
        .AlfaDireita(152, 153, TiraAcentos(sacado.UF), u"UF do pagador"_s)
        .Fixo(154, 154, u"0"_s)
        .Zeros(155, 169)
        .Brancos(170, 209)
        .Fixo(210, 212, u"000"_s)
        .Brancos(213, 232)
        .Brancos(233, 240);

    // The fine starts with the interest; a date that is not set is written as zeros.
    TDODaRegistroCNAB r = Registro(u"Segmento R CNAB 240"_s, 240);
    inicio(r, u"R"_s)
        .Fixo(18, 18, u"0"_s)
        .Zeros(19, 26)
        .Zeros(27, 41)
        .Fixo(42, 42, u"0"_s)
        .Zeros(43, 50)
        .Zeros(51, 65)
        .Fixo(66, 66, multa ? u"2"_s : u"0"_s, u"Código da multa"_s)
        .Data(67, 74, multa ? titulo.DataMoraJuros : QDate(), u"Data da multa"_s)
        .Num(75, 89, multa ? RoundToEven(titulo.PercentualMulta * 100) : 0, u"Multa"_s)
        .Brancos(90, 99)
        .Brancos(100, 139)
        .Brancos(140, 179)
        .Brancos(180, 199)
        .Zeros(200, 207)
        .Fixo(208, 210, u"000"_s)
        .Zeros(211, 215)
        .Fixo(216, 216, u"0"_s)
        .Zeros(217, 228)
        .Fixo(229, 231, u"000"_s)
        .Brancos(232, 240);
    return p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto();
}

QString TDODaBancoAmazonia::GerarTrailerRemessaCNAB240(QStringList&)
{
    const int registros = FRegistrosLote + 2;
    FRegistrosLote = 0;
    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"5"_s)
        .Brancos(9, 17)
        .Num(18, 23, registros, u"Quantidade de registros do lote"_s)
        .Zeros(24, 29)
        .Zeros(30, 46)
        .Zeros(47, 52)
        .Zeros(53, 69)
        .Zeros(70, 75)
        .Zeros(76, 92)
        .Zeros(93, 98)
        .Zeros(99, 115)
        .Brancos(116, 240);
    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"9999"_s)
        .Fixo(8, 8, u"9"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, registros + 2, u"Quantidade de registros do arquivo"_s)
        .Alfa(30, 35, TamanhoMaximoNossoNum == 20 ? u"000003"_s : QString(), u"Uso do banco"_s)
        .Brancos(36, 240);
    return l.Texto() + u"\r\n"_s + a.Texto();
}

// ---------------------------------------------------------------- code book

namespace {

using AmazoniaT = TDODaTipoOcorrencia;

struct AmazoniaOcorrencia {
    int codigo;
    AmazoniaT tipo; // toTipoOcorrenciaNenhum: a code no kind gives
    const char* texto;
};

// Codes with the same kind in both layouts (their texts differ).
const AmazoniaOcorrencia kAmazoniaComuns[] = {
    {2, AmazoniaT::toRetornoRegistroConfirmado, nullptr},
    {3, AmazoniaT::toRetornoRegistroRecusado, nullptr},
    {6, AmazoniaT::toRetornoLiquidado, nullptr},
    {11, AmazoniaT::toRetornoTituloEmSer, nullptr},
    {12, AmazoniaT::toRetornoAbatimentoConcedido, nullptr},
    {13, AmazoniaT::toRetornoAbatimentoCancelado, nullptr},
    {14, AmazoniaT::toRetornoVencimentoAlterado, nullptr},
    {19, AmazoniaT::toRetornoRecebimentoInstrucaoProtestar, nullptr},
    {23, AmazoniaT::toRetornoEntradaEmCartorio, nullptr},
    {44, AmazoniaT::toRetornoChequeDevolvido, nullptr},
};

const AmazoniaOcorrencia Amazoniak240[] = {
    {2, AmazoniaT::toTipoOcorrenciaNenhum, "02 – Entrada confirmada"},
    {3, AmazoniaT::toTipoOcorrenciaNenhum, "03 – Entrada Rejeitada"},
    {4, AmazoniaT::toRetornoTransferenciaCarteiraEntrada, "04 – Transferência de Carteira/Entrada"},
    {5, AmazoniaT::toRetornoTransferenciaCarteiraBaixa, "05 – Transferência de Carteira/Baixa"},
    {6, AmazoniaT::toTipoOcorrenciaNenhum, "06 – Liquidação"},
    {9, AmazoniaT::toRetornoBaixaAutomatica, "09 – Baixa"},
    {11, AmazoniaT::toTipoOcorrenciaNenhum, "11 – Títulos em Carteira (em ser)"},
    {12, AmazoniaT::toTipoOcorrenciaNenhum, "12 – Confirmação Recebimento Instrução de Abatimento"},
    {13, AmazoniaT::toTipoOcorrenciaNenhum, "13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, AmazoniaT::toTipoOcorrenciaNenhum, "14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, AmazoniaT::toRetornoBaixadoFrancoPagamento, "15 – Franco de Pagamento"},
    {17, AmazoniaT::toRetornoLiquidadoSemRegistro, "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, AmazoniaT::toTipoOcorrenciaNenhum, "19 – Confirmação Recebimento Instrução de Protesto"},
    {20, AmazoniaT::toRetornoRecebimentoInstrucaoSustarProtesto,
     "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, AmazoniaT::toTipoOcorrenciaNenhum, "23 – Remessa a Cartório"},
    {24, AmazoniaT::toRetornoRetiradoDeCartorio, "24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, AmazoniaT::toRetornoBaixaPorProtesto, "25 – Protestado e Baixado"},
    {26, AmazoniaT::toRetornoInstrucaoRejeitada, "26 – Instrução Rejeitada"},
    {27, AmazoniaT::toRetornoAlteracaoUsoCedente, "27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {28, AmazoniaT::toRetornoDebitoTarifas, "28 – Débito de Tarifas/Custas"},
    {29, AmazoniaT::toRetornoOcorrenciasDoSacado, "29 – Ocorrências do Sacado"},
    {30, AmazoniaT::toRetornoAlteracaoDadosRejeitados, "30 – Alteração de Dados Rejeitada"},
    {44, AmazoniaT::toTipoOcorrenciaNenhum, "44 – Título pago com cheque devolvido"},
    {50, AmazoniaT::toRetornoChequePendenteCompensacao, "50 – Título pago com cheque pendente de compensação"},
};

const AmazoniaOcorrencia Amazoniak400[] = {
    {2, AmazoniaT::toTipoOcorrenciaNenhum, "02-Confirmação de Entrada de Título"},
    {3, AmazoniaT::toTipoOcorrenciaNenhum, "03-Comando recusado"},
    {5, AmazoniaT::toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
    {6, AmazoniaT::toTipoOcorrenciaNenhum, "06-Liquidação Normal"},
    {7, AmazoniaT::toRetornoLiquidadoPorConta, "07-Liquidação por Conta"},
    {8, AmazoniaT::toRetornoLiquidadoSaldoRestante, "08-Liquidação por Saldo"},
    {9, AmazoniaT::toTipoOcorrenciaNenhum, "09-Baixa de Título"},
    {10, AmazoniaT::toRetornoBaixaSolicitada, "10-Baixa Solicitada"},
    {11, AmazoniaT::toTipoOcorrenciaNenhum, "11-Titulos em Ser"},
    {12, AmazoniaT::toTipoOcorrenciaNenhum, "12-Abatimento Concedido"},
    {13, AmazoniaT::toTipoOcorrenciaNenhum, "13-Abatimento Cancelado"},
    {14, AmazoniaT::toTipoOcorrenciaNenhum, "14-Alteração de Vencimento do Titulo"},
    {15, AmazoniaT::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, AmazoniaT::toRetornoConfirmacaoAlteracaoJurosMora, "16-Confirmação de alteração de juros de mora"},
    {19, AmazoniaT::toTipoOcorrenciaNenhum, "19-Confirmação de recebimento de instruções para protesto"},
    {20, AmazoniaT::toRetornoDebitoEmConta, "20-Débito em Conta"},
    {21, AmazoniaT::toRetornoNomeSacadoAlterado, "21-Alteração do Nome do Sacado"},
    {22, AmazoniaT::toRetornoEnderecoSacadoAlterado, "22-Alteração do Endereço do Sacado"},
    {23, AmazoniaT::toTipoOcorrenciaNenhum, "23-Indicação de encaminhamento a cartório"},
    {24, AmazoniaT::toRetornoProtestoSustado, "24-Sustar Protesto"},
    {25, AmazoniaT::toRetornoJurosDispensados, "25-Dispensar Juros"},
    {28, AmazoniaT::toRetornoManutencaoTituloVencido, "28-Manutenção de titulo vencido"},
    {31, AmazoniaT::toRetornoDescontoConcedido, "31-Conceder desconto"},
    {32, AmazoniaT::toRetornoDescontoCancelado, "32-Não conceder desconto"},
    {33, AmazoniaT::toRetornoDescontoRetificado, "33-Retificar desconto"},
    {34, AmazoniaT::toRetornoAlterarDataDesconto, "34-Alterar data para desconto"},
    {35, AmazoniaT::toRetornoRecebimentoInstrucaoAlterarJuros, "35-Cobrar multa"},
    {36, AmazoniaT::toRetornoRecebimentoInstrucaoDispensarJuros, "36-Dispensar multa"},
    {37, AmazoniaT::toRetornoDispensarIndexador, "37-Dispensar indexador"},
    {38, AmazoniaT::toRetornoDispensarPrazoLimiteRecebimento, "38-Dispensar prazo limite para recebimento"},
    {39, AmazoniaT::toRetornoAlterarPrazoLimiteRecebimento, "39-Alterar prazo limite para recebimento"},
    {44, AmazoniaT::toTipoOcorrenciaNenhum, "44-Título pago com cheque devolvido"},
    {46, AmazoniaT::toRetornoChequePendenteCompensacao, "46-Título pago com cheque, aguardando compensação"},
    {72, AmazoniaT::toRetornoTipoCobrancaAlterado, "72-Alteração de tipo de cobrança"},
    {96, AmazoniaT::toRetornoDespesasProtesto, "96-Despesas de Protesto"},
    {97, AmazoniaT::toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
    {98, AmazoniaT::toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
};

using AmazoniaMotivo = apoio::Texto;
using apoio::amazonia::kMotivosRecusa;
using apoio::amazonia::kMotivosTarifas;
using apoio::amazonia::kMotivosLiquidacao;
using apoio::amazonia::kMotivosConfirmacao;
using apoio::amazonia::kMotivosTipoCobranca;

const AmazoniaMotivo kAmazoniaMotivosBaixa[] = {
    {0, "00-Solicitada pelo cliente"},
    {14, "14-Protestado"},
    {15, nullptr}, // by layout
    {18, "18-Por alteração de carteira"},
    {19, "19-Débito automático"},
    {31, "31-Liquidado anteriormente"},
    {32, "32-Habilitado em processo"},
    {33, "33-Incobrável por nosso intermédio"},
    {34, "34-Transferido para créditos em liquidação"},
    {46, "46-Por alteração da variação"},
    {47, "47-Por alteração da variação"},
    {51, "51-Acerto"},
    {90, "90-Baixa automática"},
};

template <std::size_t N>
QString TextoMotivo(const AmazoniaMotivo (&tabela)[N], int codigo)
{
    for (const AmazoniaMotivo& m : tabela)
        if (m.codigo == codigo && m.texto)
            return QString::fromUtf8(m.texto);
    return QString();
}

} // namespace

TDODaTipoOcorrencia TDODaBancoAmazonia::CodigoParaTipoOcorrencia(int codigo)
{
    auto procurar = [codigo](const auto& tabela) {
        for (const AmazoniaOcorrencia& o : tabela)
            if (o.codigo == codigo && o.tipo != AmazoniaT::toTipoOcorrenciaNenhum)
                return o.tipo;
        return AmazoniaT::toTipoOcorrenciaNenhum;
    };
    AmazoniaT tipo = IsCNAB240() ? procurar(Amazoniak240) : procurar(Amazoniak400);
    if (tipo == AmazoniaT::toTipoOcorrenciaNenhum)
        tipo = procurar(kAmazoniaComuns);
    return tipo == AmazoniaT::toTipoOcorrenciaNenhum ? AmazoniaT::toRetornoOutrasOcorrencias : tipo;
}

QString TDODaBancoAmazonia::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    auto procurar = [tipo](const auto& tabela) {
        for (const AmazoniaOcorrencia& o : tabela)
            if (o.tipo == tipo)
                return IntToStrZero(o.codigo, 2);
        return QString();
    };
    QString codigo = IsCNAB240() ? procurar(Amazoniak240) : procurar(Amazoniak400);
    if (codigo.isEmpty())
        codigo = procurar(kAmazoniaComuns);
    return codigo.isEmpty() ? u"02"_s : codigo;
}

QString TDODaBancoAmazonia::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    auto procurar = [codigo](const auto& tabela) {
        for (const AmazoniaOcorrencia& o : tabela)
            if (o.codigo == codigo)
                return QString::fromUtf8(o.texto);
        return QString();
    };
    return IsCNAB240() ? procurar(Amazoniak240) : procurar(Amazoniak400);
}

QString TDODaBancoAmazonia::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    switch (tipo) {
    case AmazoniaT::toRetornoBaixado:
    case AmazoniaT::toRetornoBaixaSolicitada:
    case AmazoniaT::toRetornoDebitoEmConta:
        if (motivo == 15)
            return IsCNAB240() ? u"15-Título Excluído"_s : u"15-Protestado"_s;
        return TextoMotivo(kAmazoniaMotivosBaixa, motivo);
    case AmazoniaT::toRetornoComandoRecusado: return TextoMotivo(kMotivosRecusa, motivo);
    case AmazoniaT::toRetornoDebitoTarifas: return TextoMotivo(kMotivosTarifas, motivo);
    case AmazoniaT::toRetornoLiquidado:
    case AmazoniaT::toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case AmazoniaT::toRetornoLiquidadoEmCartorio:
    case AmazoniaT::toRetornoLiquidadoPorConta:
    case AmazoniaT::toRetornoLiquidadoSemRegistro:
    case AmazoniaT::toRetornoTituloPagoEmCheque: return TextoMotivo(kMotivosLiquidacao, motivo);
    case AmazoniaT::toRetornoRegistroConfirmado: return TextoMotivo(kMotivosConfirmacao, motivo);
    case AmazoniaT::toRetornoTipoCobrancaAlterado: return TextoMotivo(kMotivosTipoCobranca, motivo);
    default: return QString();
    }
}

// ---------------------------------------------------------------- return files

namespace {

// Day, month and year pieces ("yy" of this century or "yyyy"); zeros or no date give a null date.
QDate AmazoniaDataDe(const QString& dia, const QString& mes, const QString& ano)
{
    const QDate data = QDate::fromString(dia + u'/' + mes + u'/' + (ano.size() == 2 ? u"20"_s + ano : ano),
                                         u"dd/MM/yyyy"_s);
    return data.isValid() ? data : QDate();
}

// The layout's nosso-número width while a file is read; the width it had comes back afterwards,
// also when the reading fails (slips made later keep their barcode and printed forms).
struct AmazoniaRestaurarTamanho {
    TDODaBancoClass* layout;
    int tamanho;
    ~AmazoniaRestaurarTamanho() { layout->TamanhoMaximoNossoNum = tamanho; }
};

int AmazoniaNumeroEstrito(const QString& texto)
{
    qint64 valor = 0;
    if (texto.trimmed() != texto || !StrIsInteger(texto, &valor))
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(texto));
    return int(valor);
}

} // namespace

void TDODaBancoAmazonia::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const AmazoniaRestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(1, 3, -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    // A file cut before its trailer would lose its last slip unseen.
    if (linhas.size() < 2 || TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) != u"9"_s)
        throw EDODaBoleto(boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s);

    if (const QDate d = AmazoniaDataDe(h.Alfa(144, 145), h.Alfa(146, 147), h.Alfa(148, 151)); d.isValid())
        boleto.DataArquivo = d;
    boleto.NumeroArquivo = h.Num(158, 163);
    const QString nome = h.Alfa(73, 102).trimmed();
    const QString documento = OnlyAlphaNum(h.Alfa(19, 32));
    QString convenio = h.Alfa(33, 52);
    while (convenio.startsWith(u'0'))
        convenio.remove(0, 1);
    convenio = TrimCtrl(convenio);

    if (!boleto.LeCedenteRetorno && documento != OnlyAlphaNum(cedente.CNPJCPF()))
        throw EDODaBoleto(u"CNPJ\\CPF do arquivo inválido"_s);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.Convenio = convenio;
        cedente.SetAgencia(h.Alfa(53, 57).trimmed());
        cedente.AgenciaDigito = h.Alfa(58, 58).trimmed();
        cedente.SetConta(h.Alfa(59, 70).trimmed());
        cedente.ContaDigito = h.Alfa(71, 71).trimmed();
    }
    cedente.TipoInscricao = h.Num(18, 18) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;

    boleto.LimparListadeBoletos();
    TamanhoMaximoNossoNum = 20;
    const int inicioNosso = cedente.Convenio.size() == 6 ? 44 : 38;

    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(8, 8) != u"3"_s)
            continue;
        const QString segmento = l.Alfa(14, 14);
        if (segmento == u"T"_s)
            titulo = &boleto.AdicionarTitulo();
        if (!titulo)
            continue;
        if (segmento == u"T"_s) {
            titulo->SeuNumero = l.Alfa(106, 130);
            titulo->NumeroDocumento = l.Alfa(59, 73);
            titulo->SetCarteira(l.Alfa(58, 58));
            titulo->SetVencimento(AmazoniaDataDe(l.Alfa(74, 75), l.Alfa(76, 77), l.Alfa(78, 81)));
            titulo->SetValorDocumento(l.Valor(82, 96));
            titulo->SetNossoNumero(l.Alfa(inicioNosso, inicioNosso + 19));
            titulo->ValorDespesaCobranca = l.Valor(199, 213);
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(16, 17));
            for (int c = 214; c <= 222; c += 2) {
                const QString motivo = l.Alfa(c, c + 1);
                if (TrimCtrl(motivo).isEmpty())
                    continue;
                titulo->MotivoRejeicaoComando.append(motivo);
                titulo->DescricaoMotivoRejeicaoComando.append(
                    DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, StrToIntDef(motivo, 0)));
            }
        } else if (segmento == u"U"_s) {
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorRecebido = l.Valor(78, 92);
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
            if (const QDate d = AmazoniaDataDe(l.Alfa(138, 139), l.Alfa(140, 141), l.Alfa(142, 145)); d.isValid())
                titulo->DataOcorrencia = d;
            if (const QDate d = AmazoniaDataDe(l.Alfa(146, 147), l.Alfa(148, 149), l.Alfa(150, 153)); d.isValid())
                titulo->DataCredito = d;
        }
    }
}

void TDODaBancoAmazonia::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    if (TrimCtrl(Cedente().Convenio).size() > 6)
        LerRetornoCNAB400Convenio7(linhas);
    else
        LerRetornoCNAB400Convenio6(linhas);
}

void TDODaBancoAmazonia::LerRetornoCNAB400Convenio6(const QStringList& linhas)
{
    LerRetornoCNAB400(linhas, false);
}

void TDODaBancoAmazonia::LerRetornoCNAB400Convenio7(const QStringList& linhas)
{
    LerRetornoCNAB400(linhas, true);
}

void TDODaBancoAmazonia::LerRetornoCNAB400(const QStringList& linhas, bool convenio7)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const AmazoniaRestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    TamanhoMaximoNossoNum = convenio7 ? 20 : 11;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    if (linhas.size() < 2 || !linhas.last().startsWith(u'9'))
        throw EDODaBoleto(boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s);

    const QString agencia = h.Alfa(27, 30).trimmed();
    const QString conta = h.Alfa(32, 39).trimmed();
    const QString codigo = convenio7 ? h.Alfa(150, 156) : h.Alfa(41, 46);
    boleto.NumeroArquivo = h.Num(101, 107);
    if (const QDate d = AmazoniaDataDe(h.Alfa(95, 96), h.Alfa(97, 98), h.Alfa(99, 100)); d.isValid())
        boleto.DataArquivo = d;
    ValidarCedenteRetorno(agencia, conta, QString(), false);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = h.Alfa(47, 76).trimmed();
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = h.Alfa(31, 31);
        cedente.SetConta(conta);
        cedente.ContaDigito = h.Alfa(40, 40);
        cedente.CodigoCedente = codigo;
        cedente.Convenio = codigo;
    }
    boleto.LimparListadeBoletos();

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        const QString registro = l.Alfa(1, 1);
        if (registro != u"1"_s && !(convenio7 && registro == u"7"_s))
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = convenio7 ? l.Alfa(39, 63) : l.Alfa(38, 62);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        const int ocorrencia = l.Num(109, 110);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(ocorrencia);
        titulo.DataOcorrencia = AmazoniaDataDe(l.Alfa(111, 112), l.Alfa(113, 114), l.Alfa(115, 116));
        titulo.SetVencimento(AmazoniaDataDe(l.Alfa(147, 148), l.Alfa(149, 150), l.Alfa(151, 152)));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        titulo.SetCarteira(l.Alfa(107, 108));
        titulo.SetNossoNumero(convenio7 ? l.Alfa(71, 80) : l.Alfa(63, 73));
        titulo.ValorDespesaCobranca = l.Valor(182, 188);
        titulo.ValorOutrasDespesas = l.Valor(189, 201);
        if (l.Num(176, 181) != 0)
            titulo.DataCredito = AmazoniaDataDe(l.Alfa(176, 177), l.Alfa(178, 179), l.Alfa(180, 181));

        switch (ocorrencia) {
        case 5: case 6: case 7: case 8: case 15: case 46:
            titulo.CodigoPagamentoRetorno = convenio7 ? l.Alfa(109, 110) : QString::number(ocorrencia);
            titulo.DescricaoPagamentoRetorno = DescricaoTipoOcorrencia(titulo.OcorrenciaOriginal().Tipo);
            break;
        default: break;
        }
        if (ocorrencia >= 2 && ocorrencia <= 10) {
            const QString motivo = convenio7 ? l.Alfa(87, 88) : l.Alfa(81, 82);
            const int numero = convenio7 ? StrToIntDef(motivo, 0) : AmazoniaNumeroEstrito(motivo);
            titulo.MotivoRejeicaoComando.append(motivo);
            titulo.DescricaoMotivoRejeicaoComando.append(DescricaoMotivoRejeicao(titulo.OcorrenciaOriginal().Tipo, numero));
        }
    }
}

} // namespace doda
