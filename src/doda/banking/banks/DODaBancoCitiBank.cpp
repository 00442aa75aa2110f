#include "DODaBancoCitiBank.h"
#include "DODaBancoApoio.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

using apoio::RestaurarTamanho;
// A row whose text is nullptr reads as the kind, whose own code is another.
using apoio::Ocorrencia;
using apoio::TipoDe;

const Ocorrencia kCitiBankOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, "02 - Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03 - Transacao Rejeitada"},
    {6, T::toRetornoLiquidado, "06 - Liquidacao / Pagamento"},
    {7, T::toRetornoDescontoConcedido, "07 - Desconto Concedido"},
    {10, T::toRetornoBaixadoPorDevolucao, "10 - Baixa / Devolucao"},
    {11, T::toRetornoTituloEmSer, "11 - Em Ser (a vencer)"},
    {12, T::toRetornoAbatimentoConcedido, "12 - Abatimento Concedido"},
    {14, T::toRetornoVencimentoAlterado, "14 - Vencimento e/ou Valor Alterado"},
    {15, T::toRetornoLiquidadoEmCartorio, "15 - Pago em Cartorio"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17 - Liquidacao apos Baixa"},
    {18, T::toRetornoBaixadoPorDevolucao, nullptr},
    {19, T::toRetornoConfInstrucaoProtesto, "19 - Confirmacao Instrucao de Protesto"},
    {20, T::toRetornoConfInstrucaoSustacaoProtesto, "20 - Confirmacao Sustacao de Protesto"},
    {21, T::toRetornoConfRecPedidoExclusaoNegativacao, "21 - Confirmacao Exclusao Serasa"},
    {22, T::toRetornoConfRecPedidoNegativacao, "22 - Titulo Enviado para Negativacao"},
    {23, T::toRetornoEncaminhadoACartorio, "23 - Titulo Enviado a Cartorio"},
    {26, T::toRetornoInstrucaoRejeitada, "26 - Instrucao Rejeitada"},
    {29, T::toRetornoAlegacaoDoSacado, "29 - Alegacao do Sacado"},
    {31, T::toRetornoConfEntradaNegativacao, "31 - Titulo Negativado na Serasa"},
    {34, T::toRetornoRetiradoDeCartorio, "34 - Titulo Retirado de Cartorio"},
    {51, T::toRetornoCustasCartorioDistribuidor, "51 - Custa de Distribuicao"},
    {52, T::toRetornoCustasSustacao, "52 - Custa de Sustacao"},
    {53, T::toRetornoCustasProtesto, "53 - Custa de Protesto"},
    {95, T::toRetornoConfEntradaNegativacao, nullptr},
};

QString DataOpcional(const QDate& data)
{
    return data.isValid() ? data.toString(u"ddMMyy"_s) : u"000000"_s;
}

// A text read as a 32-bit integer, 0 when it is none.
qint64 Numero32(const QString& texto)
{
    qint64 valor = 0;
    if (!StrIsInteger(texto, &valor) || valor < INT32_MIN || valor > INT32_MAX)
        return 0;
    return valor;
}

} // namespace

TDODaBancoCitiBank::TDODaBancoCitiBank(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 745;
    Digito = 5;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 5;
    TamanhoConta = 12;
    TamanhoCarteira = 3;
    Nome = u"CITIBANK"_s;
}

void TDODaBancoCitiBank::ValidarDigitoAgencia() {}
void TDODaBancoCitiBank::ValidarDigitoConta() {}

// ---------------------------------------------------------------- nosso número and barcode

QString TDODaBancoCitiBank::DigitoNossoNumero(const TDODaTitulo& titulo)
{
    CalcDigito.Reset();
    CalcDigito.MultiplicadorFinal = 9;
    CalcDigito.Documento = titulo.NossoNumero();
    CalcDigito.Calcular();
    const int resto = CalcDigito.SomaDigitos() % 11;
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

QString TDODaBancoCitiBank::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    return DigitoNossoNumero(titulo);
}

QString TDODaBancoCitiBank::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.NossoNumero() + u'-' + DigitoNossoNumero(titulo);
}

QString TDODaBancoCitiBank::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const QString conta = OnlyNumber(cedente.Conta() + cedente.ContaDigito).mid(1, 9);
    const QString campo = u"3"_s + doda::PadLeft(titulo.Carteira(), 3, u'0') + conta + titulo.NossoNumero().left(12)
                          + DigitoNossoNumero(titulo);
    // A field of the wrong width would shift every digit after it: no bank could read the slip.
    bool digitos = campo.size() == 25;
    for (const QChar c : campo)
        digitos = digitos && c >= u'0' && c <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"O campo livre do código de barras do %1 tem de ter 25 dígitos: \"%2\""_s.arg(Nome, campo));
    const QString codigo = IntToStrZero(Numero, 3) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + campo;
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBancoCitiBank::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia().right(5) + (c.AgenciaDigito.trimmed().isEmpty() ? QString() : u"-"_s) + c.AgenciaDigito + u'/'
           + c.Conta() + (c.ContaDigito.trimmed().isEmpty() ? QString() : u"-"_s) + c.ContaDigito;
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoCitiBank::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kCitiBankOcorrencias, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoCitiBank::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    for (const Ocorrencia& o : kCitiBankOcorrencias)
        if (o.tipo == tipo && o.texto)
            return IntToStrZero(o.codigo, 2);
    return QString();
}

QString TDODaBancoCitiBank::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    for (const Ocorrencia& o : kCitiBankOcorrencias)
        if (o.tipo == tipo && o.texto)
            return QString::fromUtf8(o.texto);
    return QString();
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoCitiBank::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    const TDODaCedente& cedente = Cedente();
    const QDateTime agora = Boleto().Agora();
    const QString documento = OnlyAlphaNum(cedente.CNPJCPF()).toUpper();
    FUltimaPosicao = -1;

    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 8, u"00000"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, CodigoTipoInscricaoCedente(), u"Tipo de inscrição"_s)
        .Num(19, 32, documento, u"CNPJ/CPF"_s)
        .Alfa(33, 52, cedente.CodigoCedente, u"Código do beneficiário"_s)
        .Zeros(53, 57)
        .Brancos(58, 58)
        .Num(59, 70, OnlyNumber(cedente.Conta()), u"Conta"_s)
        .Brancos(71, 72)
        .Alfa(73, 102, cedente.Nome, u"Nome da empresa"_s)
        .Alfa(103, 132, Nome, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"hhmmss"_s), u"Hora de geração"_s)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Fixo(164, 171, u"04001600"_s)
        .Brancos(172, 240);

    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 11, u"00011R01"_s)
        .Brancos(12, 13)
        .Fixo(14, 16, u"041"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, CodigoTipoInscricaoCedente(), u"Tipo de inscrição"_s)
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .Alfa(34, 53, cedente.CodigoCedente, u"Código do beneficiário"_s)
        .Zeros(54, 58)
        .Brancos(59, 59)
        .Num(60, 71, OnlyNumber(cedente.Conta()), u"Conta"_s)
        .Brancos(72, 73)
        .Alfa(74, 103, cedente.Nome, u"Nome da empresa"_s)
        .Brancos(104, 183)
        .Zeros(184, 191)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Zeros(200, 207)
        .Brancos(208, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

int TDODaBancoCitiBank::PosicaoNaLista(const TDODaTitulo& titulo)
{
    const TDODaBoleto& boleto = Boleto();
    const int total = boleto.ListadeBoletosCount();
    for (int n = 0; n < total; ++n) {
        const int i = (FUltimaPosicao + 1 + n) % total;
        if (&boleto.ListadeBoletos(i) == &titulo)
            return FUltimaPosicao = i;
    }
    throw EDODaBoleto(u"O título não pertence à lista de boletos"_s);
}

QString TDODaBancoCitiBank::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();
    const int registro = PosicaoNaLista(titulo) * 2;

    QString movimento = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: movimento = u"02"_s; break;
    case T::toRemessaConcederAbatimento: movimento = u"04"_s; break;
    case T::toRemessaAlterarVencimento: movimento = u"06"_s; break;
    case T::toRemessaConcederDesconto: movimento = u"07"_s; break;
    case T::toRemessaProtestar: movimento = u"09"_s; break;
    case T::toRemessaSustarProtesto: movimento = u"11"_s; break;
    default: break;
    }
    const QString especie = titulo.EspecieDoc.toUpper();
    const QString tipoDocumento = especie == u"DM"_s || especie == u"DMI"_s ? u"03"_s : u"99"_s;
    const QDate vencimento = titulo.Vencimento();
    const bool protesto = titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento;
    const bool baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > vencimento;
    // The issuer code of the payee or of the bank (the bank's own codes for the kinds it reissues).
    const QString emissor = CodigoResponEmissao();

    QString tipoSacado = u"9"_s;
    if (sacado.Pessoa == TDODaPessoa::pFisica)
        tipoSacado = u"1"_s;
    else if (sacado.Pessoa == TDODaPessoa::pJuridica)
        tipoSacado = u"2"_s;
    QString tipoAvalista = u"0"_s;
    if (doda::PadRight(avalista.CNPJCPF, 15, u'0') != QString(15, u'0'))
        tipoAvalista = avalista.Pessoa == TDODaPessoa::pFisica     ? u"1"_s
                       : avalista.Pessoa == TDODaPessoa::pJuridica ? u"2"_s
                                                                   : u"9"_s;
    const QString endereco =
        QString(sacado.Logradouro + (sacado.Numero.isEmpty() ? QString() : u", "_s + sacado.Numero)).trimmed();
    const QString cep = doda::PadLeft(OnlyNumber(sacado.CEP), 8, u'0');

    ValorTotalLote = ValorTotalLote + titulo.ValorDocumento();

    auto inicio = [&](TDODaRegistroCNAB& r, int numero, const QString& segmento) -> TDODaRegistroCNAB& {
        return apoio::InicioSegmento(r, Numero, registro + numero, segmento, movimento);
    };

    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    inicio(p, 1, u"P"_s)
        .Zeros(18, 22)
        .Brancos(23, 23)
        .Num(24, 35, OnlyNumber(cedente.Conta()), u"Conta"_s)
        .Brancos(36, 37)
        .Alfa(38, 49, titulo.NossoNumero() + DigitoNossoNumero(titulo), u"Nosso número"_s)
        .Brancos(50, 57)
        .Alfa(58, 58, cedente.Modalidade.left(1), u"Modalidade"_s)
        .Fixo(59, 59, u"1"_s)
        .Brancos(60, 60)
        .Fixo(61, 62, emissor + emissor, u"Emissão e distribuição"_s)
        .Alfa(63, 72, titulo.NumeroDocumento, u"Número do documento"_s)
        .Brancos(73, 77)
        .Data(78, 85, vencimento, u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(101, 105)
        .Brancos(106, 106)
        .Fixo(107, 108, tipoDocumento, u"Espécie do título"_s)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, u"1"_s)
        .Zeros(119, 126)
        .Num(127, 141, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Fixo(142, 142, u"1"_s)
        .Data(143, 150, titulo.ValorDesconto == platform::Currency() ? QDate() : vencimento, u"Data do desconto"_s)
        .Valor(151, 165, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.NumeroDocumento, u"Uso da empresa"_s)
        .Fixo(221, 221, protesto ? u"1"_s : u"3"_s, u"Código de protesto"_s)
        .Num(222, 223, protesto ? vencimento.daysTo(titulo.DataProtesto()) : 0, u"Dias de protesto"_s)
        .Fixo(224, 224, baixa ? u"1"_s : u"2"_s, u"Código de baixa"_s)
        .Brancos(225, 227)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 239)
        .Brancos(240, 240);

    TDODaRegistroCNAB q = Registro(u"Segmento Q CNAB 240"_s, 240);
    inicio(q, 2, u"Q"_s)
        .Fixo(18, 18, tipoSacado, u"Tipo de inscrição do pagador"_s)
        .Num(19, 33, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(34, 73, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(74, 113, endereco, u"Endereço do pagador"_s)
        .Alfa(114, 128, sacado.Bairro, u"Bairro do pagador"_s)
        .Fixo(129, 136, cep.left(8), u"CEP do pagador"_s)
        .Alfa(137, 151, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(152, 153, sacado.UF, u"UF do pagador"_s)
        .Fixo(154, 154, tipoAvalista, u"Tipo de inscrição do sacador avalista"_s)
        .Num(155, 169, OnlyAlphaNum(avalista.CNPJCPF).toUpper(), u"CNPJ/CPF do sacador avalista"_s)
        .Alfa(170, 209, avalista.NomeAvalista, u"Nome do sacador avalista"_s)
        .Zeros(210, 218)
        .Brancos(219, 240);
    return p.Texto() + u"\r\n"_s + q.Texto();
}

QString TDODaBancoCitiBank::GerarTrailerRemessaCNAB240(QStringList& linhas)
{
    const int titulos = int(linhas.size()) - 1;
    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 8, u"00015"_s)
        .Brancos(9, 17)
        .Num(18, 23, 2 * titulos + 2, u"Quantidade de registros do lote"_s)
        .Num(24, 29, titulos, u"Quantidade de títulos"_s)
        .Valor(30, 46, ValorTotalLote, u"Valor dos títulos"_s)
        .Zeros(47, 115)
        .Brancos(116, 240);
    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 8, u"99999"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, 2 * titulos + 4, u"Quantidade de registros do arquivo"_s)
        .Zeros(30, 35)
        .Brancos(36, 240);
    ValorTotalLote = platform::Currency();
    FUltimaPosicao = -1;
    return l.Texto() + u"\r\n"_s + a.Texto();
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoCitiBank::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Num(27, 46, cedente.Convenio, u"Convênio"_s)
        .Alfa(47, 76, cedente.Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, Nome, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Fixo(101, 108, u"01600BPI"_s)
        .Brancos(109, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

double TDODaBancoCitiBank::CalcularMoraDiaria(const TDODaTitulo& titulo) const
{
    const double valor = titulo.ValorDocumento().toDouble();
    switch (titulo.CodigoMoraJuros) {
    case TDODaCodigoJuros::cjValorDia: return titulo.ValorMoraJuros;
    case TDODaCodigoJuros::cjTaxaMensal: return valor * titulo.ValorMoraJuros / 100 / 30;
    case TDODaCodigoJuros::cjValorMensal: return titulo.ValorMoraJuros / 30;
    case TDODaCodigoJuros::cjTaxaDiaria: return valor * titulo.ValorMoraJuros / 100;
    default: return 0;
    }
}

QString TDODaBancoCitiBank::MontarRegistroDetalheCNAB400(TDODaTitulo& titulo, const QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();

    const QString especie = titulo.EspecieDoc.toUpper();
    const QString tipo = especie == u"DM"_s ? u"02"_s : especie == u"DMI"_s ? u"00"_s : u"99"_s;
    QString bloco;
    if (!avalista.CNPJCPF.isEmpty())
        bloco = doda::PadLeft(OnlyAlphaNum(avalista.CNPJCPF).toUpper(), 15, u'0') + u"  "_s
                + doda::PadRight(avalista.NomeAvalista, 43);
    else if (!titulo.Mensagem.join(QString()).isEmpty())
        bloco = titulo.Mensagem.value(0);
    const QDate dataDesconto = titulo.DataDesconto >= QDate(2000, 1, 1) ? titulo.DataDesconto : QDate();

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 2, u"10"_s)
        .Fixo(3, 3, CodigoTipoInscricaoCedente(), u"Tipo de inscrição"_s)
        .Num(4, 17, OnlyAlphaNum(cedente.CNPJCPF()).toUpper(), u"CNPJ/CPF da empresa"_s)
        .Num(18, 37, cedente.Convenio, u"Convênio"_s)
        .Num(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(63, 64, tipo, u"Espécie do título"_s)
        .Num(65, 76, titulo.SeuNumero, u"Seu número"_s)
        .Brancos(77, 81)
        .Fixo(82, 82, u"0"_s)
        .Fixo(83, 88, DataOpcional(titulo.DataDesconto2), u"Data do segundo desconto"_s)
        .Valor(89, 101, titulo.ValorDesconto2, u"Valor do segundo desconto"_s)
        .Brancos(102, 107)
        // A carteira of two or more digits does not fit the bank's one column.
        .Num(108, 108, Numero32(titulo.Carteira().trimmed()), u"Carteira"_s)
        .Fixo(109, 110, TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo), u"Instrução"_s)
        .Num(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 150, u"74500000" "01N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, CodigoInstrucoesProtestoBaixa(titulo), u"Instruções"_s)
        .Num(161, 173, RoundToEven(CalcularMoraDiaria(titulo) * 100), u"Juros por dia"_s)
        .Data(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Brancos(193, 196)
        .Valor(197, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, CodigoTipoPessoaSacado(titulo), u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento + u' ',
              u"Endereço do pagador"_s)
        .Alfa(315, 326, sacado.Bairro, u"Bairro do pagador"_s)
        .Alfa(327, 334, sacado.CEP, u"CEP do pagador"_s)
        .Alfa(335, 349, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(350, 351, sacado.UF, u"UF do pagador"_s)
        .Alfa(352, 393, bloco, u"Sacador avalista ou mensagem"_s)
        .Fixo(394, 394, u"9"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    return r.Texto();
}

QString TDODaBancoCitiBank::GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia)
{
    for (QString& linha : titulo.Mensagem)
        linha = TiraAcentos(linha.toUpper());
    if (titulo.Mensagem.size() < 2)
        return QString();
    const TDODaCedente& cedente = Cedente();
    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);
    TDODaRegistroCNAB r = Registro(u"Mensagem CNAB 400"_s, 400);
    r.Fixo(1, 1, u"2"_s)
        .Alfa(2, 81, titulo.Mensagem.value(1), u"Mensagem 2"_s)
        .Alfa(82, 161, titulo.Mensagem.value(2), u"Mensagem 3"_s)
        .Alfa(162, 241, titulo.Mensagem.value(3), u"Mensagem 4"_s)
        .Alfa(242, 321, titulo.Mensagem.value(4), u"Mensagem 5"_s)
        .Fixo(322, 327, DataOpcional(titulo.DataDesconto2), u"Data do segundo desconto"_s)
        .Valor(328, 340, titulo.ValorDesconto2, u"Valor do segundo desconto"_s)
        .Fixo(341, 346, DataOpcional(titulo.DataDesconto3), u"Data do terceiro desconto"_s)
        .Valor(347, 359, titulo.ValorDesconto3, u"Valor do terceiro desconto"_s)
        .Brancos(360, 366)
        .Num(367, 369, QString::number(Numero32(titulo.Carteira().trimmed())), u"Carteira"_s)
        .Num(370, 374, QString::number(Numero32(OnlyNumber(cedente.Agencia()))), u"Agência"_s)
        .Num(375, 381, QString::number(Numero32(OnlyNumber(cedente.Conta()))), u"Conta"_s)
        .Alfa(382, 382, cedente.ContaDigito, u"Dígito da conta"_s)
        .Num(383, 393, nossoNumero, u"Nosso número"_s)
        .Alfa(394, 394, digito, u"Dígito do nosso número"_s)
        .Num(395, 400, sequencia + 1, u"Sequência do registro"_s);
    return r.Texto();
}

void TDODaBancoCitiBank::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    linhas.append(Maiusculas(MontarRegistroDetalheCNAB400(titulo, linhas)));
    const QString mensagem = GerarRegistroMensagemCNAB400(titulo, int(linhas.size()));
    if (!mensagem.isEmpty())
        linhas.append(Maiusculas(mensagem));

    const TDODaSacadoAvalista& avalista = titulo.Sacado().SacadoAvalista();
    if (avalista.NomeAvalista.isEmpty())
        return;
    const TDODaCedente& cedente = Cedente();
    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);
    TDODaRegistroCNAB r = Registro(u"Sacador avalista CNAB 400"_s, 400);
    r.Fixo(1, 1, u"7"_s)
        .Alfa(2, 46, QString(avalista.Logradouro + u' ' + avalista.Numero + u' ' + avalista.Bairro).trimmed(),
              u"Endereço do sacador avalista"_s)
        .Fixo(47, 54, doda::PadRight(OnlyNumber(avalista.CEP), 8, u'0'), u"CEP do sacador avalista"_s)
        .Alfa(55, 74, avalista.Cidade, u"Cidade do sacador avalista"_s)
        .Alfa(75, 76, avalista.UF, u"UF do sacador avalista"_s)
        .Brancos(77, 366)
        .Num(367, 369, titulo.Carteira(), u"Carteira"_s)
        .Num(370, 374, OnlyNumber(cedente.Agencia()), u"Agência"_s)
        .Num(375, 381, cedente.Conta(), u"Conta"_s)
        .AlfaDireita(382, 382, cedente.ContaDigito, u"Dígito da conta"_s)
        .Num(383, 393, nossoNumero, u"Nosso número"_s)
        .AlfaDireita(394, 394, digito, u"Dígito do nosso número"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

// ---------------------------------------------------------------- return files

void TDODaBancoCitiBank::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    if (linhas.isEmpty())
        return;
    // The nosso número with its digit when the component asks for the whole number; the width
    // comes back afterwards, also when the reading fails.
    const RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    if (boleto.LerNossoNumeroCompleto)
        TamanhoMaximoNossoNum = TamanhoMaximoNossoNum + 1;
    // A file cut before its trailer would lose its last slips unseen (another bank's file is
    // refused by the reader for what it is).
    if (TDODaLinhaCNAB(linhas.first()).Num(77, 79, -1) == Numero
        && (linhas.size() < 2 || !linhas.last().startsWith(u'9')))
        throw EDODaBoleto(boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s);
    TDODaBancoClass::LerArquivoRetornoCNAB400(linhas);
}

void TDODaBancoCitiBank::LerDadosPixRetorno(TDODaTitulo& titulo, const QString& linha)
{
    TDODaBancoClass::LerDadosPixRetorno(titulo, linha);
    const TDODaLinhaCNAB l(linha);
    const QString url = l.Alfa(29, 105).trimmed();
    const QString txId = l.Alfa(106, 140).trimmed();
    if (!url.isEmpty() && !txId.isEmpty())
        titulo.QrCode().GerarQRCodeDinamico(url, txId, titulo);
}

} // namespace doda
