#include "DODaBancoBTGPactual.h"

#include "DODaBancoApoio.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const Ocorrencia kBTGPactualRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02 – Entrada confirmada"},
    {3, T::toRetornoRegistroRecusado, "03 – Entrada Rejeitada"},
    {4, T::toRetornoTransferenciaCarteiraEntrada, "04 – Transferência de Carteira/Entrada"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, "05 – Transferência de Carteira/Baixa"},
    {6, T::toRetornoLiquidado, "06 – Liquidação"},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto, ""},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto, ""},
    {9, T::toRetornoBaixaAutomatica, "09 – Baixa"},
    {11, T::toRetornoTituloEmSer, "11 – Títulos em Carteira (em ser)"},
    {12, T::toRetornoAbatimentoConcedido, "12 – Confirmação Recebimento Instrução de Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, T::toRetornoVencimentoAlterado, "14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, T::toRetornoBaixadoFrancoPagamento, "15 – Franco de Pagamento"},
    {17, T::toRetornoLiquidadoSemRegistro, "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19 – Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto,
     "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, T::toRetornoEntradaEmCartorio, "23 – Remessa a Cartório"},
    {24, T::toRetornoRetiradoDeCartorio, "24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, T::toRetornoBaixaPorProtesto, "25 – Protestado e Baixado"},
    {26, T::toRetornoInstrucaoRejeitada, "26 – Instrução Rejeitada"},
    {27, T::toRetornoAlteracaoUsoCedente, "27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {28, T::toRetornoDebitoTarifas, "28 – Débito de Tarifas/Custas"},
    {29, T::toRetornoOcorrenciasDoSacado, "29 – Ocorrências do Sacado"},
    {30, T::toRetornoAlteracaoDadosRejeitados, "30 – Alteração de Dados Rejeitada"},
    {33, T::toRetornoAcertoDadosRateioCredito, ""},
    {34, T::toRetornoCancelamentoDadosRateio, ""},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, ""},
    {36, T::toRetornoConfirmacaoEmailSMS, ""},
    {37, T::toRetornoEmailSMSRejeitado, ""},
    {38, T::toRetornoAlterarPrazoLimiteRecebimento, ""},
    {39, T::toRetornoDispensarPrazoLimiteRecebimento, ""},
    {40, T::toRetornoAlteracaoSeuNumero, ""},
    {41, T::toRetornoAcertoControleParticipante, ""},
    {42, T::toRetornoDadosAlterados, ""},
    {43, T::toRetornoAlterarSacadorAvalista, ""},
    {44, T::toRetornoChequeDevolvido, "44 – Título pago com cheque devolvido"},
    {45, T::toRetornoChequeCompensado, ""},
    {46, T::toRetornoProtestoSustado, ""},
    {47, T::toRetornoProtestoImediatoFalencia, ""},
    {48, T::toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, ""},
    {49, T::toRetornoTipoCobrancaAlterado, ""},
    {50, T::toRetornoChequePendenteCompensacao, "50 – Título pago com cheque pendente de compensação"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, ""},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, ""},
    {53, T::toRetornoTituloDDARecusadoCIP, ""},
    {54, T::toRetornoBaixaTituloNegativadoSemProtesto, ""},
    {55, T::toRetornoConfirmacaoPedidoDispensaMulta, ""},
    {56, T::toRetornoConfirmacaoPedidoCobrancaMulta, ""},
    {57, T::toRetornoRecebimentoInstrucaoAlterarJuros, ""},
    {58, T::toRetornoAlterarDataDesconto, ""},
    {59, T::toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo, ""},
    {60, T::toRetornoRecebimentoInstrucaoDispensarJuros, ""},
    {61, T::toRetornoConfirmacaoAlteracaoValorNominal, ""},
    {63, T::toRetornoTituloSustadoJudicialmente, ""},
    {62, T::toRetornoTituloSustadoJudicialmente, ""},
    {64, T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, ""},
    {65, T::toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, ""},
};

// Rejections: 1 to 99 but 90; anything else reads "XX-Outros motivos".
const char* const kMotivosRejeicao[] = {
    "01-Código do Banco Inválido",
    "02-Código do Registro Detalhe Inválido",
    "03-Código do Segmento Inválido",
    "04-Código de Movimento Não Permitido para Carteira",
    "05-Código de Movimento Inválido",
    "06-Tipo/Número de Inscrição do Beneficiário Inválidos",
    "07-Agência/Conta/DV Inválido",
    "08-Nosso Número Inválido",
    "09-Nosso Número Duplicado",
    "10-Carteira Inválida",
    "11-Forma de Cadastramento do Título Inválido",
    "12-Tipo de Documento Inválido",
    "13-Identificação da Emissão do Boleto de Pagamento Inválida",
    "14-Identificação da Distribuição do Boleto de Pagamento Inválida",
    "15-Características da Cobrança Incompatíveis",
    "16-Data de Vencimento Inválida",
    "17-Data de Vencimento Anterior a Data de Emissão",
    "18-Vencimento Fora do Prazo de Operação",
    "19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias",
    "20-Valor do Título Inválido",
    "21-Espécie do Título Inválida",
    "22-Espécie do Título Não Permitida para a Carteira",
    "23-Aceite Inválido",
    "24-Data da Emissão Inválida",
    "25-Data da Emissão Posterior a Data de Entrada",
    "26-Código de Juros de Mora Inválido",
    "27-Valor/Taxa de Juros de Mora Inválido",
    "28-Código do Desconto Inválido",
    "29-Valor do Desconto Maior ou Igual ao Valor do Título",
    "30-Desconto a Conceder Não Confere",
    "31-Concessão de Desconto - Já Existe Desconto Anterior",
    "32-Valor do IOF Inválido",
    "33-Valor do Abatimento Inválido",
    "34-Valor do Abatimento Maior ou Igual ao Valor do Título",
    "35-Valor a Conceder Não Confere",
    "36-Concessão de Abatimento - Já Existe Abatimento Anterior",
    "37-Código para Protesto Inválido",
    "38-Prazo para Protesto Inválido",
    "39-Pedido de Protesto Não Permitido para o Título",
    "40-Título com Ordem de Protesto Emitida",
    "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto",
    "42-Código para Baixa/Devolução Inválido",
    "43-Prazo para Baixa/Devolução Inválido",
    "44-Código da Moeda Inválido",
    "45-Nome do Pagador Não Informado",
    "46-Tipo/Número de Inscrição do Pagador Inválidos",
    "47-Endereço do Pagador Não Informado",
    "48-CEP Inválido",
    "49-CEP Sem Praça de Cobrança (Não Localizado)",
    "50-CEP Referente a um Banco Correspondente",
    "51-CEP incompatível com a Unidade da Federação",
    "52-Unidade da Federação Inválida",
    "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos",
    "54-Sacador/Avalista Não Informado",
    "55-Nosso número no Banco Correspondente Não Informado",
    "56-Código do Banco Correspondente Não Informado",
    "57-Código da Multa Inválido",
    "58-Data da Multa Inválida",
    "59-Valor/Percentual da Multa Inválido",
    "60-Movimento para Título Não Cadastrado",
    "61-Alteração da Agência Cobradora/DV Inválida",
    "62-Tipo de Impressão Inválido",
    "63-Entrada para Título já Cadastrado",
    "64-Número da Linha Inválido",
    "65-Código do Banco para Débito Inválido",
    "66-Agência/Conta/DV para Débito Inválido",
    "67-Dados para Débito incompatível com a Identificação da Emissão do Boleto de Pagamento",
    "68-Débito Automático Agendado",
    "69-Débito Não Agendado - Erro nos Dados da Remessa",
    "70-Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante",
    "71-Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador",
    "72-Débito Não Agendado - Beneficiário Não Participa da Modalidade Débito",
    "73-Débito Não Agendado - Código de Moeda Diferente de Real (R$)",
    "74-Débito Não Agendado - Data Vencimento Inválida",
    "75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado",
    "76-Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido",
    "77-Transferência para Desconto Não Permitida para a Carteira do Título",
    "78-Data Inferior ou Igual ao Vencimento para Débito Automático",
    "79-Data Juros de Mora Inválido",
    "80-Data do Desconto Inválida",
    "81-Tentativas de Débito Esgotadas - Baixado",
    "82-Tentativas de Débito Esgotadas - Pendente",
    "83-Limite Excedido",
    "84-Número Autorização Inexistente",
    "85-Título com Pagamento Vinculado",
    "86-Seu Número Inválido",
    "87--mail/SMS enviado",
    "88--mail Lido",
    "89--mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail devolvido - caixa "
    "postal cheia",
    "91--mail/número do celular do Pagador não informado",
    "92-agador optante por Boleto de Pagamento Eletrônico - e-mail não enviado",
    "93-ódigo para emissão de Boleto de Pagamento não permite envio de e-mail",
    "94-ódigo da Carteira inválido para envio e-mail.",
    "95-ntrato não permite o envio de e-mail",
    "96-úmero de contrato inválido",
    "97-Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)",
    "98-Rejeição de dispensa de prazo limite de recebimento",
    "99-Rejeição da alteração do número do título dado pelo Beneficiário",
};

const char* const kMotivosTarifas[] = {
    "01-Tarifa de Extrato de Posição",
    "02-Tarifa de Manutenção de Título Vencido",
    "03-Tarifa de Sustação",
    "04-Tarifa de Protesto",
    "05-Tarifa de Outras Instruções",
    "06-Tarifa de Outras Ocorrências",
    "07-Tarifa de Envio de Duplicata ao Sacado",
    "08-Custas de Protesto",
    "09-Custas de Sustação de Protesto",
    "10-Custas de Cartório Distribuidor",
    "11-Custas de Edital",
    "12-Tarifa Sobre Devolução de Título Vencido",
    "13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação",
    "14-Tarifa Sobre Reapresentação Automática",
    "15-Tarifa Sobre Rateio de Crédito",
    "16-Tarifa Sobre Informações Via Fax",
    "17-Tarifa Sobre Prorrogação de Vencimento",
    "18-Tarifa Sobre Alteração de Abatimento/Desconto",
    "19-Tarifa Sobre Arquivo mensal (Em Ser)",
    "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco",
};

const Texto kMotivosLiquidacao[] = {
    {1, "01-Por Saldo"},
    {2, "02-Por Conta"},
    {3, "03-Liquidação no Guichê de Caixa em Dinheiro"},
    {4, "04-Compensação Eletrônica"},
    {5, "05-Compensação Convencional"},
    {6, "06-Por Meio Eletrônico"},
    {7, "07-Após Feriado Local"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente Arquivo"},
    {11, "11-Comandada Cliente On-line"},
    {12, "12-Decurso Prazo - Cliente"},
    {13, "13-Decurso Prazo - Banco"},
    {14, "14-Protestado"},
    {15, "15-Título Excluído"},
    {30, "30-Liquidação no Guichê de Caixa em Cheque"},
    {31, "31-Liquidação em banco correspondente"},
    {32, "32-Liquidação Terminal de Auto-Atendimento"},
    {33, "33-Liquidação na Internet (Home banking)"},
    {34, "34-Liquidado Office Banking"},
    {35, "35-Liquidado Correspondente em Dinheiro"},
    {36, "36-Liquidado Correspondente em Cheque"},
    {37, "37-Liquidado por meio de Central de Atendimento (Telefone)"},
};

const char* const kBTGPactualEspecies[] = {"CH",  "DM",  "DMI", "DS",  "DSI", "DR",  "LC", "NCC", "NCE", "NCI", "NCR",
                                 "NP",  "NPR", "TM",  "TS",  "NS",  "RC",  "FAT", "ND", "AP",  "ME",  "PC",
                                 "NF",  "DD",  "CPR", "WAA", "DAE", "DAM", "DAU", "EC", "CCC", "DPD", "BDA"};

int CarteiraNumero(const QString& carteira)
{
    return NumeroEstrito(carteira.trimmed());
}

qint64 BTGPactualVezes100(double valor)
{
    return RoundToEven(valor * 100);
}

} // namespace

TDODaBancoBTGPactual::TDODaBancoBTGPactual(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 208;
    Digito = 1;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    TamanhoNumeroDocumento = 20;
    ModuloMultiplicadorFinal = 7;
    LayoutVersaoArquivo = 103;
    LayoutVersaoLote = 60;
    DensidadeGravacao = u"01600"_s;
    Nome = QStringLiteral("BTG Pactual");
}

QString TDODaBancoBTGPactual::FormatarDigitoNossoNumero()
{
    if (CalcDigito.ModuloFinal() == 1)
        return u"P"_s;
    return QString::number(CalcDigito.DigitoFinal());
}

QString TDODaBancoBTGPactual::MontarCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + IntToStrZero(CarteiraNumero(titulo.Carteira()), 2) + titulo.NossoNumero() + c.Conta().right(7)
           + u'0';
}

int TDODaBancoBTGPactual::PosicaoNossoNumeroRetorno() { return 38; }
int TDODaBancoBTGPactual::PosicaoCarteiraRetorno() { return 58; }

QString TDODaBancoBTGPactual::ExtrairDataOcorrenciaRetorno(const QString& linha)
{
    const QString pagador = Copy(linha, 158, 2).trimmed();
    if (!pagador.isEmpty() && pagador != u"00"_s)
        return Copy(linha, 158, 2) + u'/' + Copy(linha, 160, 2) + u'/' + Copy(linha, 162, 4);
    return Copy(linha, 138, 2) + u'/' + Copy(linha, 140, 2) + u'/' + Copy(linha, 142, 4);
}

void TDODaBancoBTGPactual::ValidarDigitoAgencia() {}
void TDODaBancoBTGPactual::ValidarDigitoConta() {}

QString TDODaBancoBTGPactual::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kBTGPactualRetorno, StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0));
}

TDODaTipoOcorrencia TDODaBancoBTGPactual::CodigoParaTipoOcorrencia(int codigo)
{
    if (codigo <= 0)
        return T::toTipoOcorrenciaNenhum;
    return TipoDe(kBTGPactualRetorno, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoBTGPactual::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kBTGPactualRetorno, tipo, QString());
}

QString TDODaBancoBTGPactual::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    switch (tipo) {
    case T::toRetornoRegistroConfirmado:
    case T::toRetornoRegistroRecusado:
    case T::toRetornoInstrucaoRejeitada:
    case T::toRetornoAlteracaoDadosRejeitados:
        if (motivo < 1 || motivo > 99 || motivo == 90)
            return u"XX-Outros motivos"_s;
        return QString::fromUtf8(kMotivosRejeicao[motivo < 90 ? motivo - 1 : motivo - 2]);
    case T::toRetornoDebitoTarifas:
        return motivo >= 1 && motivo <= 20 ? QString::fromUtf8(kMotivosTarifas[motivo - 1]) : QString();
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoSemRegistro:
    case T::toRetornoBaixaAutomatica: return TextoDe(kMotivosLiquidacao, motivo);
    default: return QString();
    }
}

QString TDODaBancoBTGPactual::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return IntToStrZero(CarteiraNumero(titulo.Carteira()), 3) + u'/' + titulo.NossoNumero() + u'-'
           + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoBTGPactual::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    return Cedente().Agencia().right(4) + u'/' + Cedente().CodigoCedente;
}

void TDODaBancoBTGPactual::GerarHeaderRemessaCNAB400(int, QStringList&)
{
    throw platform::Exception(u"Não permitido para o layout CNAB400 deste banco."_s);
}

void TDODaBancoBTGPactual::LerArquivoRetornoCNAB400(const QStringList&)
{
    throw platform::Exception(u"Não permitido para o layout CNAB400 deste banco."_s);
}

void TDODaBancoBTGPactual::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    if (linhas.isEmpty())
        return;
    ConferirTrailer(linhas, Boleto().NomeArqRetorno, true);
    TDODaBancoClass::LerArquivoRetornoCNAB240(linhas);
}

QString TDODaBancoBTGPactual::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    const TDODaCedente& c = Cedente();
    const QDateTime agora = Boleto().Agora();
    const QString inscricao = c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"1"_s : u"2"_s;
    const QString documento = OnlyAlphaNum(c.CNPJCPF());
    // A file written after a failed one starts its own counts.
    QtdRegsLote = 0;
    VlrRegsCobranca = platform::Currency();

    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"0"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, inscricao)
        .Num(19, 32, documento, u"CNPJ/CPF da empresa"_s)
        .Alfa(33, 52, c.Convenio, u"Convênio"_s)
        .Num(53, 57, c.Agencia(), u"Agência"_s)
        .Alfa(58, 58, c.AgenciaDigito, u"Dígito da agência"_s)
        .Num(59, 70, OnlyNumber(c.Conta()), u"Conta"_s)
        .Alfa(71, 71, c.ContaDigito, u"Dígito da conta"_s)
        .Brancos(72, 72)
        .Alfa(73, 102, c.Nome, u"Nome da empresa"_s)
        .Alfa(103, 132, u"BANCO BTG PACTUAL S.A."_s, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"HHmmss"_s), u"Hora de geração"_s)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Num(164, 166, LayoutVersaoArquivo, u"Versão do layout do arquivo"_s)
        .Num(167, 171, DensidadeGravacao, u"Densidade de gravação"_s)
        .Brancos(172, 240);

    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Fixo(10, 11, u"01"_s)
        .Brancos(12, 13)
        .Num(14, 16, LayoutVersaoLote, u"Versão do layout do lote"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, inscricao)
        .Num(19, 33, documento, u"CNPJ/CPF da empresa"_s)
        .Alfa(34, 53, c.Convenio, u"Convênio"_s)
        .Num(54, 58, c.Agencia(), u"Agência"_s)
        .Alfa(59, 59, c.AgenciaDigito, u"Dígito da agência"_s)
        .Num(60, 71, OnlyNumber(c.Conta()), u"Conta"_s)
        .Alfa(72, 72, c.ContaDigito, u"Dígito da conta"_s)
        .Alfa(73, 73, c.DigitoVerificadorAgenciaConta, u"Dígito da agência/conta"_s)
        .Alfa(74, 103, c.Nome, u"Nome da empresa"_s)
        .Brancos(104, 183)
        .Zeros(184, 191)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Zeros(200, 207)
        .Brancos(208, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

QString TDODaBancoBTGPactual::MontarMensagensSegmento(const TDODaTitulo& titulo, int parte)
{
    const int primeira = parte == 1 ? 0 : 2;
    const int quantas = parte == 1 ? 2 : 5;
    QString texto;
    for (int i = primeira; i < primeira + quantas; ++i)
        texto += doda::PadRight(titulo.Mensagem.value(i), 40);
    return texto;
}

QString TDODaBancoBTGPactual::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const TDODaSacadoAvalista& a = s.SacadoAvalista();
    const QDate vencimento = titulo.Vencimento();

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
    QString especie = u"99"_s;
    const QString especieDoc = titulo.EspecieDoc.toUpper();
    for (std::size_t i = 0; i < std::size(kBTGPactualEspecies); ++i)
        if (especieDoc == QLatin1String(kBTGPactualEspecies[i]))
            especie = IntToStrZero(static_cast<qint64>(i) + 1, 2);
    const QString codigoMora = titulo.CodigoMora().trimmed();
    QString juros = codigoMora.isEmpty() ? (titulo.ValorMoraJuros > 0 ? u"1"_s : u"3"_s) : codigoMora.left(1);
    const QDate dataJuros = titulo.ValorMoraJuros > 0 ? titulo.DataMoraJuros : QDate();
    QString codigoDesconto = u"0"_s;
    QDate dataDesconto;
    if (Positivo(titulo.ValorDesconto)) {
        if (titulo.DataDesconto.isValid()) {
            codigoDesconto = titulo.TipoDesconto == TDODaTipoDesconto::tdPercentualAteData ? u"2"_s : u"1"_s;
            dataDesconto = titulo.DataDesconto;
        } else {
            codigoDesconto = u"3"_s;
        }
    }
    QString protesto = u"3"_s;
    qint64 diasProtesto = 0;
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento) {
        protesto = u"1"_s;
        diasProtesto = std::abs(vencimento.daysTo(titulo.DataProtesto()));
    }
    const QString baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > vencimento ? u"1"_s : u"2"_s;
    qint64 diasBaixa = 0;
    if (movimento == u"01"_s) {
        const QDate limite = std::max(titulo.DataLimitePagto.isValid() ? titulo.DataLimitePagto : QDate(),
                                      titulo.DataBaixa.isValid() ? titulo.DataBaixa : QDate());
        if (limite.isValid() && limite > vencimento)
            diasBaixa = std::abs(vencimento.daysTo(limite));
    }
    QString caracteristica = u"1"_s;
    switch (titulo.CaracTitulo) {
    case TDODaCaracTitulo::tcVinculada: caracteristica = u"2"_s; break;
    case TDODaCaracTitulo::tcCaucionada: caracteristica = u"3"_s; break;
    case TDODaCaracTitulo::tcDescontada: caracteristica = u"4"_s; break;
    case TDODaCaracTitulo::tcVendor: caracteristica = u"5"_s; break;
    default: break;
    }
    QString pessoa = u"9"_s;
    if (s.Pessoa == TDODaPessoa::pFisica)
        pessoa = u"1"_s;
    else if (s.Pessoa == TDODaPessoa::pJuridica)
        pessoa = u"2"_s;
    const QString documentoAvalista = OnlyNumber(a.CNPJCPF);
    QString avalista = u"0"_s;
    if (!documentoAvalista.isEmpty() && documentoAvalista != QString(documentoAvalista.size(), u'0')) {
        avalista = u"9"_s;
        if (a.Pessoa == TDODaPessoa::pFisica)
            avalista = u"1"_s;
        else if (a.Pessoa == TDODaPessoa::pJuridica)
            avalista = u"2"_s;
    }
    QString endereco = s.Logradouro;
    if (!s.Numero.isEmpty())
        endereco += u", "_s + s.Numero;
    const QString cep = doda::PadLeft(OnlyNumber(s.CEP), 8, u'0');
    const bool multa = titulo.PercentualMulta > 0;

    VlrRegsCobranca += titulo.ValorDocumento();

    ++QtdRegsLote;
    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    InicioSegmento(p, Numero, QtdRegsLote, u"P"_s, movimento)
        .Num(18, 22, c.Agencia(), u"Agência"_s)
        .Brancos(23, 23)
        .Num(24, 35, OnlyNumber(c.Conta()), u"Conta"_s)
        .Alfa(36, 36, c.ContaDigito, u"Dígito da conta"_s)
        .Brancos(37, 37)
        .Alfa(38, 57, titulo.NossoNumero(), u"Nosso número"_s)
        .Fixo(58, 58, caracteristica)
        .Fixo(59, 59, c.TipoCarteira == TDODaTipoCarteira::tctSimples ? u"2"_s : u"1"_s)
        .Alfa(60, 60, CodigoTipoDocumento(), u"Tipo de documento"_s)
        .Fixo(61, 61, c.ResponEmissao == TDODaResponEmissao::tbBancoEmite ? u"1"_s : u"2"_s)
        .Fixo(62, 62, c.IdentDistribuicao == TDODaIdentDistribuicao::tbBancoDistribui ? u"1"_s : u"2"_s)
        .Alfa(63, 77, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(78, 85, vencimento, u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(101, 105)
        .Brancos(106, 106)
        .Fixo(107, 108, especie)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Alfa(118, 118, juros, u"Código de juros"_s)
        .Data(119, 126, dataJuros, u"Data dos juros"_s)
        .Num(127, 141, BTGPactualVezes100(titulo.ValorMoraJuros), u"Juros de mora"_s)
        .Fixo(142, 142, codigoDesconto)
        .Data(143, 150, dataDesconto, u"Data do desconto"_s)
        .Valor(151, 165, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero, u"Uso da empresa"_s)
        .Fixo(221, 221, protesto)
        .Num(222, 223, diasProtesto, u"Dias de protesto"_s)
        .Fixo(224, 224, baixa)
        .Num(225, 227, diasBaixa, u"Dias para baixa"_s)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 239)
        .Brancos(240, 240);
    QString texto = p.Texto();

    ++QtdRegsLote;
    TDODaRegistroCNAB q = Registro(u"Segmento Q CNAB 240"_s, 240);
    InicioSegmento(q, Numero, QtdRegsLote, u"Q"_s, movimento)
        .Fixo(18, 18, pessoa)
        .Num(19, 33, OnlyAlphaNum(s.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(34, 73, s.NomeSacado, u"Nome do pagador"_s)
        .Alfa(74, 113, endereco.trimmed(), u"Endereço do pagador"_s)
        .Alfa(114, 128, s.Bairro, u"Bairro do pagador"_s)
        .Fixo(129, 133, cep.left(5), u"CEP do pagador"_s)
        .Fixo(134, 136, cep.right(3), u"Sufixo do CEP do pagador"_s)
        .Alfa(137, 151, s.Cidade, u"Cidade do pagador"_s)
        .Alfa(152, 153, s.UF, u"UF do pagador"_s)
        .Fixo(154, 154, avalista)
        .Num(155, 169, documentoAvalista, u"CNPJ/CPF do sacador/avalista"_s)
        .Alfa(170, 209, a.NomeAvalista, u"Nome do sacador/avalista"_s)
        .Zeros(210, 212)
        .Zeros(213, 232)
        .Brancos(233, 240);
    texto += u"\r\n"_s + q.Texto();

    if (multa || !titulo.Mensagem.isEmpty()) {
        ++QtdRegsLote;
        TDODaRegistroCNAB r = Registro(u"Segmento R CNAB 240"_s, 240);
        InicioSegmento(r, Numero, QtdRegsLote, u"R"_s, movimento)
            .Zeros(18, 18)
            .Zeros(19, 26)
            .Zeros(27, 41)
            .Zeros(42, 42)
            .Zeros(43, 50)
            .Zeros(51, 65)
            .Fixo(66, 66, !multa ? u"0"_s : titulo.MultaValorFixo ? u"1"_s : u"2"_s)
            .Data(67, 74, multa ? titulo.DataMulta : QDate(), u"Data da multa"_s)
            .Num(75, 89, multa ? BTGPactualVezes100(titulo.PercentualMulta) : 0, u"Multa"_s)
            .Brancos(90, 99)
            .Alfa(100, 179, MontarMensagensSegmento(titulo, 1), u"Mensagem 1"_s)
            .Brancos(180, 199)
            .Zeros(200, 207)
            .Zeros(208, 210)
            .Zeros(211, 215)
            .Brancos(216, 216)
            .Zeros(217, 228)
            .Brancos(229, 230)
            .Zeros(231, 231)
            .Brancos(232, 240);
        texto += u"\r\n"_s + r.Texto();
    }
    if (titulo.Mensagem.size() > 2) {
        ++QtdRegsLote;
        TDODaRegistroCNAB m = Registro(u"Segmento S CNAB 240"_s, 240);
        InicioSegmento(m, Numero, QtdRegsLote, u"S"_s, movimento)
            .Fixo(18, 18, u"2"_s)
            .Alfa(19, 218, MontarMensagensSegmento(titulo, 2), u"Mensagem 2"_s)
            .Brancos(219, 240);
        texto += u"\r\n"_s + m.Texto();
    }
    return texto;
}

QString TDODaBancoBTGPactual::GerarTrailerRemessaCNAB240(QStringList&)
{
    struct Zerar {
        TDODaBancoClass* l;
        ~Zerar()
        {
            l->QtdRegsLote = 0;
            l->VlrRegsCobranca = platform::Currency();
        }
    } zerar{this};
    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"5"_s)
        .Brancos(9, 17)
        .Num(18, 23, QtdRegsLote + 2, u"Quantidade de registros do lote"_s)
        .Zeros(24, 29)
        .Num(30, 46, CurrencyToCents(VlrRegsCobranca), u"Valor total dos títulos"_s)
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
        .Num(24, 29, QtdRegsLote + 4, u"Quantidade de registros do arquivo"_s)
        .Zeros(30, 35)
        .Brancos(36, 240);
    return l.Texto() + u"\r\n"_s + a.Texto();
}

} // namespace doda
