#include "DODaBancoAmazonia.h"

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
    using T = TDODaTipoOcorrencia;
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
    case T::toRemessaBaixar: ocorrencia = u"02"_s; break;
    case T::toRemessaConcederAbatimento: ocorrencia = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: ocorrencia = u"05"_s; break;
    case T::toRemessaAlterarVencimento: ocorrencia = u"06"_s; break;
    case T::toRemessaConcederDesconto: ocorrencia = u"07"_s; break;
    case T::toRemessaCancelarDesconto: ocorrencia = u"08"_s; break;
    case T::toRemessaProtestar: ocorrencia = u"09"_s; break;
    case T::toRemessaCancelarInstrucaoProtesto: ocorrencia = u"10"_s; break;
    case T::toRemessaAlterarNomeEnderecoSacado: ocorrencia = u"12"_s; break;
    case T::toRemessaDispensarJuros: ocorrencia = u"31"_s; break;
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

} // namespace doda
