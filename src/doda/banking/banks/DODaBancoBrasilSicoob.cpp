#include "DODaBancoBrasilSicoob.h"
#include "DODaBancoApoio.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"
#include "platform/base/Exceptions.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::Literals::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

using apoio::RestaurarTamanho;
using apoio::Texto;

struct BrasilSicoobOcorrencia {
    int codigo;
    TDODaTipoOcorrencia tipo;
    bool leitura; // also read from a file (some codes are only written)
    const char* texto;
};

const BrasilSicoobOcorrencia kBrasilSicoobOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, true, "02-Confirmação de Entrada de Título"},
    {3, T::toRetornoComandoRecusado, true, "03-Comando recusado"},
    {5, T::toRetornoLiquidadoSemRegistro, true, "05-Liquidado sem registro"},
    {6, T::toRetornoLiquidado, true, "06-Liquidação Normal"},
    {7, T::toRetornoLiquidadoPorConta, true, "07-Liquidação por Conta"},
    {9, T::toRetornoBaixado, true, "09-Baixa de Título"},
    {10, T::toRetornoBaixaSolicitada, true, "10-Baixa Solicitada"},
    {11, T::toRetornoTituloEmSer, true, "11-Titulos em Ser"},
    {12, T::toRetornoAbatimentoConcedido, true, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, true, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, true, "14-Alteração de Vencimento do Titulo"},
    {15, T::toRetornoLiquidadoEmCartorio, true, "15-Liquidação em Cartório"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, true, "19-Confirmação de recebimento de instruções para protesto"},
    {20, T::toRetornoDebitoEmConta, false, "20-Débito em Conta"},
    {21, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, true, "21-Alteração do Nome do Sacado"},
    {22, T::toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, true, "22-Alteração do Endereço do Sacado"},
    {23, T::toRetornoEncaminhadoACartorio, true, "23-Indicação de encaminhamento a cartório"},
    {24, T::toRetornoProtestoSustado, true, "24-Sustar Protesto"},
    {25, T::toRetornoJurosDispensados, true, "25-Dispensar Juros"},
    {28, T::toRetornoManutencaoTituloVencido, true, "28-Manutenção de titulo vencido"},
    {31, T::toRetornoDescontoConcedido, true, "31-Conceder desconto"},
    {32, T::toRetornoDescontoCancelado, false, "32-Não conceder desconto"},
    {41, T::toRetornoAcertoControleParticipante, false, "41-Alteração do número do controle do participante (25 posições)"},
    {46, T::toRetornoTituloPagoEmCheque, false, "46-Título pago com cheque, aguardando compensação"},
    {72, T::toRetornoTipoCobrancaAlterado, false, "72-Alteração de tipo de cobrança"},
    {96, T::toRetornoDespesasProtesto, true, "96-Despesas de Protesto"},
    {97, T::toRetornoDespesasSustacaoProtesto, true, "97-Despesas de Sustação de Protesto"},
    {98, T::toRetornoDebitoCustasAntecipadas, true, "98-Débito de Custas Antecipadas"},
};
const Texto kRecusas[] = {
    {1, "01 – Código do banco inválido"},
    {2, "02 – Código do Registro Detalhe Inválido"},
    {3, "03 – Código do Segmento Inválido"},
    {4, "04 – Código de Movimento Não Permitido para Carteira"},
    {5, "05 – Código de Movimento Inválido"},
    {6, "06 – Tipo/Número de Inscrição do Cedente Inválidos"},
    {7, "07 – Agência/Conta/DV Inválido"},
    {8, "08 – Nosso número inválido"},
    {9, "09 – Nosso número duplicado"},
    {10, "10 – Carteira Inválida"},
    {11, "11 – Forma de Cadastramento do Título Inválido"},
    {12, "12 – Tipo de Documento Inválido"},
    {13, "13 – Identificação de Emissão do Bloqueto Inválida"},
    {14, "14 - Identificação da distribuição do bloqueto inválida"},
    {15, "15 – Características da Cobrança Incompatíveis"},
    {16, "16 – Data de Vencimento Inválida"},
    {17, "17 – Data de Vencimento Anterior a Data de Emissão"},
    {18, "18 – Vencimento Fora do Prazo de Operação"},
    {19, "19 – Título a cargo de Bancos Correspondentes com vencimento inferior"},
    {20, "20 – Valor do Título Inválido"},
    {21, "21 – Espécie do Título Inválida"},
    {22, "22 – Espécie do Título Não Permitida para a Carteira"},
    {23, "23 – Aceite Inválido"},
    {24, "24 – Data de Emissão Inválida"},
    {25, "25 – Data da Emissão Posterior a Data de Entrada"},
    {26, "26 – Código de Juros de Mora Inválido"},
    {27, "27 – Valor/Taxa de Juros de Mora Inválido"},
    {28, "28 – Código do Desconto Inválido"},
    {29, "29 – Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, "30 – Desconto a Conceder Não Confere"},
    {31, "31 – Concessão de desconto – já existe desconto anterior"},
    {32, "32 – Valor do IOF Inválido"},
    {33, "33 – Valor do Abatimento Inválido"},
    {34, "34 – Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, "35 – Valor a Conceder Não Confere"},
    {36, "36 – Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, "37 – Código para Protesto Inválido"},
    {38, "38 – Prazo para Protesto Inválido"},
    {39, "39 – Pedido de Protesto Não Permitido para o Título"},
    {40, "40 – Título com Ordem de Protesto Emitida"},
    {41, "41 – Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, "42 – Código para Baixa/Devolução Inválido"},
    {43, "43 – Prazo para Baixa/Devolução Inválida"},
    {44, "44 – Código da Moeda Inválido"},
    {45, "45 – Nome do Sacado Não Informado"},
    {46, "46 – Tipo/Número de Inscrição do Sacado Inválido"},
    {47, "47 – Endereço do Sacado Não Informado"},
    {48, "48 – CEP Inválido"},
    {49, "49 – CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, "50 – CEP Referente a um Banco Correspondente"},
    {51, "51 – CEP imcompatível com a Unidade da Federação"},
    {52, "52 – Registro de Título já liquidado Cart. 17"},
    {53, "53 – Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, "54 – Sacador/Avalista Não Informado"},
    {55, "55 – Nosso Número no Banco Correspondente Não Informado"},
    {56, "56 – Código do Banco Correspondente Não Informado"},
    {57, "57 – Código da Multa Inválido"},
    {58, "58 – Data da Multa Inválida"},
    {59, "59 – Valor/Percentual da Multa Inválido"},
    {60, "60 – Movimento para título não cadastrado"},
    {61, "61 – Alteração da Agência Cobradora/DV Inválida"},
    {62, "62 – Tipo de Impressão Inválido"},
    {63, "63 – Entrada para o título já cadastrado"},
    {64, "64 – Número da Linha Inválido"},
    {65, "65 – Código do Banco para Débito Inválido"},
    {66, "66 – Agência/Conta/DV para Débito Inválido"},
    {67, "67 – Dados para Débito incompatível com a Identificação da Emissão do Bloqueto"},
    {88, "88 – Arquivo em duplicidade"},
    {99, "99 – Contrato inexistente"},
};

} // namespace

TDODaBancoBrasilSICOOB::TDODaBancoBrasilSICOOB(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Digito = 9;
    Nome = u"Banco do Brasil"_s;
    Numero = 1;
    TamanhoMaximoNossoNum = 7;
    TamanhoConta = 8;
    TamanhoAgencia = 4;
    TamanhoCarteira = 2;
    NumeroCorrespondente = 756;
}

QString TDODaBancoBrasilSICOOB::MontarNossoNumeroConvenio(const TDODaTitulo& titulo)
{
    return doda::PadLeft(Cedente().Convenio, 10, u'0') + titulo.NossoNumero();
}

QString TDODaBancoBrasilSICOOB::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    CalcDigito.Reset();
    CalcDigito.MultiplicadorInicial = 9;
    CalcDigito.MultiplicadorFinal = 2;
    CalcDigito.Documento = MontarNossoNumeroConvenio(titulo);
    CalcDigito.Calcular();
    const int resto = CalcDigito.ModuloFinal();
    return resto == 10 ? u"0"_s : QString::number(resto);
}

QString TDODaBancoBrasilSICOOB::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return MontarNossoNumeroConvenio(titulo);
}

QString TDODaBancoBrasilSICOOB::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    qint64 conta = 0;
    if (!StrIsInteger(c.Conta(), &conta))
        conta = 0;
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + IntToStrZero(conta, 8) + u'-' + c.ContaDigito;
}

QString TDODaBancoBrasilSICOOB::MontarCampoLivre(const TDODaTitulo& titulo)
{
    // The convênio stands zero-filled to its ten digits, as in the nosso número; the base refuses
    // a free field that is not 25 digits.
    return u"000000"_s + doda::PadLeft(Cedente().Convenio, 10, u'0') + titulo.NossoNumero()
           + doda::PadRight(titulo.Carteira(), TamanhoCarteira, u'0');
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoBrasilSICOOB::CodigoParaTipoOcorrencia(int codigo)
{
    for (const BrasilSicoobOcorrencia& o : kBrasilSicoobOcorrencias)
        if (o.codigo == codigo && o.leitura)
            return o.tipo;
    return T::toRetornoOutrasOcorrencias;
}

QString TDODaBancoBrasilSICOOB::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    for (const BrasilSicoobOcorrencia& o : kBrasilSicoobOcorrencias)
        if (o.tipo == tipo)
            return IntToStrZero(o.codigo, 2);
    return u"02"_s;
}

QString TDODaBancoBrasilSICOOB::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    for (const BrasilSicoobOcorrencia& o : kBrasilSicoobOcorrencias)
        if (o.codigo == codigo)
            return QString::fromUtf8(o.texto);
    return QString();
}

QString TDODaBancoBrasilSICOOB::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    const char* texto = nullptr;
    switch (tipo) {
    case T::toRetornoBaixado:
    case T::toRetornoBaixaSolicitada:
        texto = motivo == 0 ? "00-Solicitada pelo cliente" : motivo == 15 ? "15-Protestado" : motivo == 90 ? "90-Baixa automática" : nullptr;
        break;
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoEmCartorio:
        texto = motivo == 1 ? "01-Liquidação normal" : motivo == 9 ? "09-Liquidação em cartório" : nullptr;
        break;
    case T::toRetornoRegistroConfirmado:
        switch (motivo) {
        case 0: texto = "00-Por meio magnético"; break;
        case 11: texto = "11-Por via convencional"; break;
        case 16: texto = "16-Por alteração do código do cedente"; break;
        case 17: texto = "17-Por alteração da variação"; break;
        case 18: texto = "18-Por alteração de carteira"; break;
        default: break;
        }
        break;
    case T::toRetornoComandoRecusado:
        for (const Texto& t : kRecusas)
            if (t.codigo == motivo)
                texto = t.texto;
        break;
    default: break;
    }
    return texto ? QString::fromUtf8(texto) : QString();
}

TDODaTipoOcorrencia TDODaBancoBrasilSICOOB::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    switch (codigo) {
    case 2: return T::toRemessaBaixar;
    case 4: return T::toRemessaConcederAbatimento;
    case 5: return T::toRemessaCancelarAbatimento;
    case 6: return T::toRemessaAlterarVencimento;
    case 7: return T::toRemessaConcederDesconto;
    case 8: return T::toRemessaCancelarDesconto;
    case 9: return T::toRemessaProtestar;
    case 10: return T::toRemessaCancelarInstrucaoProtestoBaixa;
    case 31: return T::toRemessaOutrasOcorrencias;
    default: return T::toRemessaRegistrar;
    }
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoBrasilSICOOB::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    const TDODaCedente& cedente = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 240"_s, 240);
    r.Num(1, 3, NumeroCorrespondente, u"Banco correspondente"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Zeros(10, 16)
        .Brancos(17, 18)
        .Num(19, 22, OnlyNumber(cedente.Agencia()), u"Agência"_s)
        .Num(23, 29, cedente.CodigoTransmissao, u"Código de transmissão"_s)
        .Num(30, 40, OnlyNumber(cedente.Conta()) + cedente.ContaDigito, u"Conta e dígito"_s)
        .Brancos(41, 70)
        // Accents go before the letters are upper-cased, or "ã" would stay a small "a".
        .Alfa(71, 100, Maiusculas(TiraAcentos(doda::PadRight(cedente.Nome, 30))), u"Nome da empresa"_s)
        .Brancos(101, 180)
        .Num(181, 188, numeroRemessa, u"Número da remessa"_s)
        .Data(189, 196, Boleto().Agora().date(), u"Data de gravação"_s)
        .Zeros(197, 207)
        .Brancos(208, 240);
    return r.Texto();
}

QString TDODaBancoBrasilSICOOB::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();
    QString movimento = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: movimento = u"02"_s; break;
    case T::toRemessaConcederAbatimento: movimento = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: movimento = u"05"_s; break;
    case T::toRemessaAlterarVencimento: movimento = u"06"_s; break;
    case T::toRemessaConcederDesconto: movimento = u"07"_s; break;
    case T::toRemessaCancelarDesconto: movimento = u"08"_s; break;
    case T::toRemessaProtestar: movimento = u"09"_s; break;
    case T::toRemessaCancelarInstrucaoProtestoBaixa: movimento = u"10"_s; break;
    case T::toRemessaOutrasOcorrencias: movimento = u"31"_s; break;
    default: break;
    }
    // The slip keeps the code of its kind, as later remittances find it.
    static const struct {
        const char *especie, *codigo;
    } kEspecies[] = {{"DM", "02"}, {"LC", "07"}, {"RC", "17"}, {"NP", "12"}, {"NS", "20"}, {"ND", "19"}, {"DS", "04"}};
    for (const auto& e : kEspecies)
        if (titulo.EspecieDoc == QLatin1String(e.especie))
            titulo.EspecieDoc = QLatin1String(e.codigo);
    QString juros = u"1"_s;
    double valorJuros = 0;
    if (titulo.PercentualMulta > 0) {
        juros = u"3"_s;
        valorJuros = titulo.PercentualMulta;
    } else if (titulo.ValorMoraJuros > 0) {
        juros = u"2"_s;
        valorJuros = titulo.ValorMoraJuros;
    }
    QString dias = u"00"_s;
    if (titulo.DataProtesto().isValid())
        dias = doda::PadLeft(QString::number(qAbs(titulo.Vencimento().daysTo(titulo.DataProtesto()))), 2, u'0');
    int posicao = 0;
    for (int i = 0; i < Boleto().ListadeBoletosCount(); ++i)
        if (&Boleto().ListadeBoletos(i) == &titulo)
            posicao = i;

    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    p.Fixo(1, 8, u"00000003"_s)
        .Num(9, 13, 2 * posicao + 1, u"Número do registro"_s)
        .Fixo(14, 14, u"P"_s)
        .Brancos(15, 15)
        .Fixo(16, 17, movimento, u"Código de movimento"_s)
        .Brancos(18, 40)
        .Num(41, 57, MontarNossoNumeroConvenio(titulo), u"Nosso número"_s)
        .Fixo(58, 58, u"9"_s)
        .Alfa(59, 60, titulo.EspecieDoc, u"Espécie do título"_s)
        .Fixo(61, 61, u"2"_s)
        .Brancos(62, 62)
        .AlfaDireita(63, 77, titulo.SeuNumero, u"Seu número"_s)
        .Data(78, 85, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(101, 106)
        .Fixo(107, 107, CodigoAceite(titulo), u"Aceite"_s)
        .Brancos(108, 109)
        .Data(110, 117, titulo.DataProcessamento.date(), u"Data de processamento"_s)
        .Fixo(118, 118, juros, u"Código de juros"_s)
        .Num(119, 133, RoundToEven(valorJuros * 100), u"Juros"_s)
        .Zeros(134, 142)
        .Data(143, 150, Positivo(titulo.ValorDesconto) ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(151, 165, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Brancos(166, 180)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .AlfaDireita(196, 220, titulo.NumeroDocumento, u"Número do documento"_s)
        .Fixo(221, 221, dias == u"00"_s ? u"0"_s : u"1"_s, u"Código de protesto"_s)
        .Fixo(222, 223, dias.left(2), u"Dias de protesto"_s)
        .Zeros(224, 227)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 240);

    QString endereco = sacado.Logradouro + u", "_s + sacado.Numero;
    if (!sacado.Complemento.isEmpty())
        endereco += u", "_s + sacado.Complemento;
    const QString tipoAvalista = avalista.Pessoa == TDODaPessoa::pFisica     ? u"01"_s
                                 : avalista.Pessoa == TDODaPessoa::pJuridica ? u"02"_s
                                                                             : u"09"_s;
    TDODaRegistroCNAB q = Registro(u"Segmento Q CNAB 240"_s, 240);
    q.Fixo(1, 8, u"00000003"_s)
        .Num(9, 13, 2 * posicao + 2, u"Número do registro"_s)
        .Fixo(14, 14, u"Q"_s)
        .Brancos(15, 15)
        .Fixo(16, 17, movimento, u"Código de movimento"_s)
        .Fixo(18, 19, sacado.Pessoa == TDODaPessoa::pFisica ? u"01"_s : u"02"_s, u"Tipo de inscrição do pagador"_s)
        .Num(20, 33, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .AlfaDireita(34, 73, sacado.NomeSacado, u"Nome do pagador"_s)
        .AlfaDireita(74, 113, endereco, u"Endereço do pagador"_s)
        .AlfaDireita(114, 128, sacado.Bairro, u"Bairro do pagador"_s)
        .Num(129, 136, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .AlfaDireita(137, 151, sacado.Cidade, u"Cidade do pagador"_s)
        .AlfaDireita(152, 153, sacado.UF, u"UF do pagador"_s)
        .Fixo(154, 155, tipoAvalista, u"Tipo de inscrição do avalista"_s)
        .Fixo(156, 169, doda::PadRight(avalista.CNPJCPF, 14, u'0'), u"CNPJ/CPF do avalista"_s)
        .Alfa(170, 209, avalista.NomeAvalista, u"Nome do avalista"_s)
        .Brancos(210, 240);
    return p.Texto() + u"\r\n"_s + q.Texto();
}

QString TDODaBancoBrasilSICOOB::GerarTrailerRemessaCNAB240(QStringList& linhas)
{
    platform::Currency total;
    for (int i = 0; i < Boleto().ListadeBoletosCount(); ++i)
        total = total + Boleto().ListadeBoletos(i).ValorDocumento();
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 240"_s, 240);
    r.Fixo(1, 8, u"00000005"_s)
        .Brancos(9, 17)
        .Num(18, 23, 2 * linhas.size(), u"Quantidade de registros"_s)
        .Valor(24, 40, total, u"Valor dos títulos"_s)
        .Zeros(41, 46)
        .Brancos(47, 240);
    return r.Texto();
}

// ---------------------------------------------------------------- CNAB 240 return

void TDODaBancoBrasilSICOOB::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(1, 3, -1) != NumeroCorrespondente)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    // A file cut before its trailer would lose its last slip unseen.
    if (linhas.size() < 2 || TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) != u"9"_s)
        throw EDODaBoleto(boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s);

    boleto.DataArquivo = h.Data(189, 196);
    boleto.NumeroArquivo = h.Num(158, 163);
    const QString nome = TrimCtrl(h.Alfa(71, 100));
    const TDODaLinhaCNAB segunda(linhas.at(1), 1);
    const QString documento = OnlyAlphaNum(segunda.Alfa(136, 149)).toUpper();
    ValidarCedenteRetorno(QString(), QString(), documento, false);
    cedente.Nome = nome;
    try {
        cedente.SetCNPJCPF(documento);
    } catch (const EDODaBoleto&) {
        // A document the check refuses leaves the beneficiary's own.
    }
    cedente.TipoInscricao = segunda.Num(134, 135) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;

    boleto.LimparListadeBoletos();
    // The file's nosso números have 20 digits; the width the layout had comes back afterwards.
    const RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    TamanhoMaximoNossoNum = 20;
    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(8, 8) != u"3"_s)
            continue;
        if (l.Alfa(14, 14) == u"T"_s) {
            titulo = &boleto.AdicionarTitulo();
            titulo->SeuNumero = l.Alfa(106, 130);
            titulo->NumeroDocumento = l.Alfa(60, 74);
            titulo->SetCarteira(l.Alfa(58, 59));
            if (l.Alfa(75, 82) != u"00000000"_s)
                titulo->SetVencimento(l.Data(75, 82));
            titulo->SetValorDocumento(l.Valor(83, 97));
            titulo->SetNossoNumero(l.Alfa(38, 57));
            titulo->ValorDespesaCobranca = l.Valor(200, 214);
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(16, 17));
            for (int coluna = 215; coluna <= 223; coluna += 2) {
                const QString motivo = l.Alfa(coluna, coluna + 1);
                if (TrimCtrl(motivo).isEmpty())
                    continue;
                titulo->MotivoRejeicaoComando.append(motivo);
                titulo->DescricaoMotivoRejeicaoComando.append(
                    DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, StrToIntDef(motivo, 0)));
            }
        } else if (titulo) {
            titulo->ValorIOF = l.Valor(18, 32);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
            titulo->ValorRecebido = l.Valor(63, 77);
            if (l.Alfa(138, 145) != u"00000000"_s)
                titulo->DataOcorrencia = l.Data(138, 145);
            if (l.Alfa(146, 153) != u"00000000"_s)
                titulo->DataCredito = l.Data(146, 153);
        }
    }
}

} // namespace doda
