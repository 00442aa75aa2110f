#include "DODaBancoPefisa.h"

#include "DODaBancoApoio.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const Ocorrencia kPefisaOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, T::toRetornoAlteracaoDadosNovaEntrada, "04-Alteração de Dados (Entrada)"},
    {5, T::toRetornoAlteracaoDadosBaixa, "05-Alteração de Dados (Baixa)"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {7, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "07-Liquidação após Baixa"},
    {8, T::toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, T::toRetornoBaixaSimples, "09-Baixa Simples"},
    {10, T::toRetornoBaixadoViaArquivo, "10-Baixa comandada do cliente arquivo"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoBaixaRejeitada, "15-Baixa rejeitada"},
    {16, T::toRetornoInstrucaoRejeitada, "16-Instrução rejeitada"},
    {17, T::toRetornoAlteracaoDadosRejeitados, "17-Alterações de dados rejeitados"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirma instrução de protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma instruão de sustação de protesto"},
    {21, T::toRetornoConfInstrucaoNaoProtestar, "21-Confirma instrução de não protestar"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Protesto enviado a cartório"},
    {32, T::toRetornoBaixaPorProtesto, "32-Baixa por ter sido protestado"},
    {35, T::toRetornoAlegacaoDoSacado, "35-Alegações do sacado"},
    {36, T::toRetornoCustasEdital, "36-Custas de Edital"},
    {37, T::toRetornoCustasSustacaoJudicial, "37-Custas de sustação judicial"},
    {38, T::toRetornoSustadoJudicial, "38-Título sustado judicialmente"},
    {65, T::toRetornoChequePendenteCompensacao, "65-Pagamento com Cheque - Aguardando compensação"},
    {69, T::toRetornoChequeDevolvido, "69-Cancelamento de Liquidação por Cheque Devolvido"},
    {71, T::toRetornoEstornoProtesto, "71-Protesto cancelado pelo Cartório"},
    {72, T::toRetornoBaixaAutomatica, ""},
    {74, T::toRetornoConfirmacaoCancelamentoBaixaAutomatica, ""},
    {75, T::toRetornoLiquidadoParcialmente, "75-Pagamento Parcial"},
    {90, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "90-Instrução de Protesto Rejeitada"},
    {95, T::toRetornoAlteracaoUsoCedente, "95-Troca Uso Empresa"},
    {96, T::toRetornoTarifaExtratoPosicao, "96-Emissão Extrato Mov. Carteira"},
    {97, T::toRetornoCustasSustacao, "97-Tarifa de sustação de protesto"},
    {98, T::toRetornoTarifaInstrucao, "98-Tarifa de protesto"},
    {99, T::toRetornoCustasProtesto, "99-Custas de protesto"},
};

const CodigoTipo kPefisaRemessa[] = {
    {1, T::toRemessaRegistrar},
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarUsoEmpresa},
    {9, T::toRemessaProtestar},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {19, T::toRemessaCancelarInstrucaoProtesto},
    {31, T::toRemessaOutrasAlteracoes},
};

// Motives by occurrence kind; a code outside its kind's table is looked up in the general one.
const Texto kAlegacao[] = {{9238, "9238-Pagador Rejeita Boleto"}, {9239, "9239-Pagador Aceita Boleto"}};
const Texto kBaixaArquivo[] = {{0, "0000-Baixa comandada cliente arquivo"}};
const Texto kBaixaProtesto[] = {{9203, "9203-Baixa protestado"}};
const Texto kBaixaSimples[] = {{9202, "9202-Baixa decurso prazo - banco"}, {9237, "9237-Baixa por outros motivos"}};
const Texto kCustasEdital[] = {{9207, "9207-Custas de edital"}};
const Texto kCustasProtesto[] = {{9206, "9206-Custas de protesto"}};
const Texto kCustasSustacao[] = {{9208, "9208-Custas de sustação de protesto"}};
const Texto kDespesasProtesto[] = {{9205, "9205-Tarifa de protesto"}};
const Texto kDespesasSustacao[] = {{9204, "9204-Tarifa de sustacao de protesto"}};
const Texto kProtestoRejeitado[] = {
    {9108, "9108-Título pertence a uma espécie que não pode ser protestada"},
    {9109, "9109-Protesto não permitido para título com moeda diferente de real"},
    {9110, "9110-Cep do sacado não atendido pelos cartórios cadastrados"},
};
const Texto kPefisaLiquidado[] = {
    {9105, "9105-Crédito retido"},
    {9210, "9210-Liquidação em cheque"},
    {9216, "9216-Liquidação no guichê de caixa em dinheiro"},
    {9217, "9217-Liquidação em banco correspondente"},
    {9218, "9218-Liquidação por compensação eletrônica"},
    {9219, "9219-Liquidação por conta"},
    {9223, "9223-Liquidação por STR"},
};
const Texto kLiquidadoCartorio[] = {{9201, "9201-Liquidação em cartório"}};
const Texto kLiquidadoParcialmente[] = {
    {9105, "9105-Crédito retido"},
    {9216, "9216-Liquidação no guichê de caixa em dinheiro"},
    {9217, "9217-Liquidação em banco correspondente"},
    {9218, "9218-Liquidação por compensação eletrônica"},
    {9219, "9219-Liquidação por conta"},
    {9223, "9223-Liquidação por STR"},
};
const Texto kTarifaExtrato[] = {
    {9213, "9213-Tarifa de manutenção de título vencido"},
    {9222, "9222-Emissão extrato mov. carteira"},
};
const Texto kSustadoJudicialmente[] = {{0, "0000-Título sustado judicialmente"}};

const Texto kAlteracaoRejeitada[] = {
    {9052, "9052-Data de desconto 2 inválida"},
    {9104, "9104-Impedido pela legislação vigente"},
    {9113, "9113-Não permitimos troca de carteira no evento de Alteração de Outros Dados"},
    {9114, "9114-Não permitimos troca de tipo titulo no evento de alteração de outros dados"},
    {9230, "9230-Valor desconto 2 inválido"},
    {9250, "9250-Tipo de autorização para recebimento de valor divergente inválido"},
    {9251, "9251-Indicativo Tipo de valor ou percentual inválido"},
    {9252, "9252-Quantidade de pagamento parcial inválido"},
    {9253, "9253-Quantidade de pagamento parcial inválido, somente é permitido um valor maior ou igual a quantidade de pagamentos já recebido"},
    {9254, "9254-Mínimo não aceito para o título"},
    {9255, "9255-Máximo não aceito para o título"},
    {9258, "9258-Data de desconto 3 inválida"},
    {9259, "9259-Valor desconto 3 inválido"},
    {9260, "9260-Mínimo é obrigatório quando informado o tipo valor ou percentual"},
    {9261, "9261-Tipo de autorização de recebimento de valor divergente não permitio para tipo de título 31"},
    {9262, "9262-Para especie de título diferente de fatura de cartão de crédito não é possível informar o tipo aceita qualquer valor com range mínimo e máximo  preenchido"},
    {9263, "9263-Mínimo e Máximo tem que ser informado para o tipo de autorização de valor divergente igual a 2"},
    {9264, "9264-Mínimo e Máximo não devem ser informados para o tipo de autorização de valor divergente igual a 3"},
    {9265, "9265-Mínimo deve ser informado e Máximo não pode ser informado para o tipo de autorização de valor divergente igual a 4"},
    {9266, "9266-Valor não permitido para tipo de título fatura de cartão de crédito"},
    {9267, "9267-Não é permitido ter juros, multa, abatimento, desconto ou protesto tipo de título fatura de cartão de crédito"},
};

const Texto kPefisaRegistroRecusado[] = {
    {9000, "9000-Data vencimento menor que o prazo de aceitação do título"},
    {9001, "9001-Sacado bloqueado por atraso"},
    {9002, "9002-Registro opcional inválido"},
    {9003, "9003-Cep sem praça de cobrança"},
    {9004, "9004-Prazo insuficiente para cobrança do título"},
    {9005, "9005-Campo numérico inválido"},
    {9006, "9006-Campo texto inválido"},
    {9007, "9007-Campo tipo data inválido"},
    {9008, "9008-Caractere inválido"},
    {9009, "9009-Cpf/Cnpj do sacado e emitente devem ser diferentes"},
    {9010, "9010-Data vencimento menor que a data de emissão"},
    {9011, "9011-Data emissão maior que a data atual"},
    {9012, "9012-Uf sacado inválido"},
    {9013, "9013-Uf emitente inválido"},
    {9014, "9014-Campo obrigatório não preenchido"},
    {9015, "9015-Cpf do sacado inválido"},
    {9016, "9016-Cnpj do sacado inválido"},
    {9017, "9017-O nome do sacado enviado não confere com o nome do sacado cadastrado no sistema para este Cnpj/Cpf"},
    {9018, "9018-Tipo do sacado inválido"},
    {9019, "9019-O sacado está bloqueado"},
    {9020, "9020-O endereço do sacado esta com o tamanho esta maior que o permitido"},
    {9021, "9021-Digito do nosso numero inválido"},
    {9022, "9022-Não existe faixa cadastrada para o banco e a conta"},
    {9023, "9023-O nosso numero esta fora da faixa cadastrada para o cedente"},
    {9052, "9052-Data de desconto 2 inválida"},
    {9081, "9081-Prazo insuficiente para cobrança do título neste Cep"},
    {9084, "9084-Seu número do registro opcional diferente da linha do registro do título"},
    {9085, "9085-Data de vencimento do registro opcional diferente da linha do registro do título"},
    {9086, "9086-Valor do título no vencimento do registro opcional diferente da linha do registro do título"},
    {9087, "9087-Os títulos de carteira de cobrança direta só podem ser enviados para contas de cobrnaça direta. acao: confira a carteira e a conta cobrança que está sendo enviada/atribuida ao título"},
    {9089, "9089-Código cmc7 invalido"},
    {9090, "9090-Entrada - nosso número já está sendo utilizado para mesmo banco/conta"},
    {9091, "9091-Cep do sacado não pertence ao estado da federação (Uf) informado"},
    {9092, "9092-Tipo de multa inválido"},
    {9093, "9093-Registro opcional de emitente inválido"},
    {9097, "9097-O campo Nosso Número não foi informado ou não foi possivel identificar o titulo"},
    {9098, "9098-Foi encontrado mais de um título para esse nosso número"},
    {9099, "9099-Preencha o campo de \"conta de cobrança\" no cadastro de carteira por cedente"},
    {9100, "9100-Título possui registro opcional de emitente e a sua configuração não permite envio de títulos de terceiros"},
    {9101, "9101-Título possui emitente, porém seus dados não foram informados"},
    {9103, "9103-Ja existe titulo em aberto cadastrado para este cedente/seu numero/data vencimento/valor e emitente"},
    {9104, "9104-Impedido pela legislação vigente"},
    {9106, "9106-Nosso numero nao informado"},
    {9230, "9230-Valor desconto 2 inválido"},
    {9232, "9232-Sacado pertence a empresa do grupo (coligada)"},
    {9233, "9233-Por solicitação da diretoria de crédito/comercial"},
    {9234, "9234-Inexistência de relação com o cedente"},
    {9235, "9235-Outros"},
    {9236, "9236-Recusado - Outros Motivos"},
    {9240, "9240-Data multa menor que data de vencimento do título"},
    {9250, "9250-Tipo de autorização para recebimento de valor divergente inválido"},
    {9251, "9251-Indicativo Tipo de valor ou percentual inválido"},
    {9252, "9252-Quantidade de pagamento parcial inválido"},
    {9254, "9254-Mínimo não aceito para o título"},
    {9255, "9255-Máximo não aceito para o título"},
    {9258, "9258-Data de desconto 3 inválida"},
    {9259, "9259-Valor desconto 3 inválido"},
    {9260, "9260-Mínimo é obrigatório quando informado o tipo valor ou percentual"},
    {9261, "9261-Tipo de autorização de recebimento de valor divergente não permitio para tipo de título 31"},
    {9262, "9262-Para especie de título diferente de fatura de cartão de crédito não é possível informar o tipo aceita qualquer valor com range mínimo e máximo  preenchido"},
    {9263, "9263-Mínimo e Máximo tem que ser informado para o tipo de autorização de valor divergente igual a 2"},
    {9264, "9264-Mínimo e Máximo não devem ser informados para o tipo de autorização de valor divergente igual a 3"},
    {9265, "9265-Mínimo deve ser informado e Máximo não pode ser informado para o tipo de autorização de valor divergente igual a 4"},
    {9266, "9266-Valor não permitido para tipo de título fatura de cartão de crédito"},
    {9267, "9267-Não é permitido ter juros, multa, abatimento, desconto ou protesto tipo de título fatura de cartão de crédito"},
    {9999, "9999-Cep do sacado inválido"},
};

const Texto kPefisaGeral[] = {
    {9024, "9024-Identificação do título inválida"},
    {9025, "9025-Ocorrência não permitida pois o título esta baixado"},
    {9026, "9026-Ocorrência não permitida pois o título esta liquidado"},
    {9027, "9027-Ocorrência não permitida pois o título esta em protesto"},
    {9028, "9028-Não é permitida alteração de vencimento para carteira de desconto"},
    {9029, "9029-Situação do título inválida"},
    {9030, "9030-Não foi possível conceder o abatimento"},
    {9031, "9031-Não existe abatimento a ser cancelado"},
    {9032, "9032-Não foi possível prorrogar a data de vencimento do título"},
    {9033, "9033-Evento não permitido para situação do título"},
    {9034, "9034-Evento não permitido para cheques"},
    {9035, "9035-O código do registro esta diferente de 1"},
    {9036, "9036-Agência inválida"},
    {9037, "9037-Número da Conta Corrente para depósito Inválido"},
    {9038, "9038-O Cnpj do cedente passado para o arquivo não confere com o Cnpj do cedente cadastrado para o arquivo"},
    {9040, "9040-Cnpj do cedente não encontrado no cadastro"},
    {9041, "9041-Tipo do emitente inválido"},
    {9042, "9042-Cnpj do emitente inválido"},
    {9045, "9045-Campo nosso numero deve ter um valor de, no máximo , 10 digitos quando a carteira de cobrança não é direta"},
    {9046, "9046-No campo nosso número a identificação do título esta inválida"},
    {9047, "9047-Banco e conta de cobrança direta não informados"},
    {9049, "9049-Campo aceite enviado com valor nulo ou inválido"},
    {9050, "9050-Data de emisão inválida"},
    {9051, "9051-Data de vencimento inválida"},
    {9052, "9052-Data de desconto inválida"},
    {9053, "9053-Especie de titulo invalida"},
    {9054, "9054-Especie de titulo não encontrada"},
    {9055, "9055-Valor de título inválido"},
    {9056, "9056-Prazo de cartorio invalido"},
    {9057, "9057-Valor de abatimento inválido"},
    {9058, "9058-Valor de desconto inválido"},
    {9059, "9059-Código de ocorrência inválida ou inexistente"},
    {9060, "9060-Tipo de mora inválido"},
    {9062, "9062-Valor de juros ao dia inválido"},
    {9063, "9063-A data de juros mora é anterior à data de vencimento. Favor verificar estes campos"},
    {9064, "9064-A data de juros mora inválida"},
    {9065, "9065-Número da sequência diferente do esperado"},
    {9066, "9066-Número de sequencia inválido"},
    {9067, "9067-Registro inválido"},
    {9068, "9068-Cpf do emitente inválido"},
    {9070, "9070-Nome do emitente inválido"},
    {9071, "9071-Endereço do emitente inválido"},
    {9072, "9072-Cidade do emitente inválida"},
    {9073, "9073-Cep do emitente inválido"},
    {9074, "9074-Este contrato não está cadastrado para o cedente"},
    {9075, "9075-Não é permitida a entrada de títulos vencidos"},
    {9078, "9078-Não existe endereço, uf e cidade para o título"},
    {9079, "9079-Nosso número inválido"},
    {9083, "9083-O cedente não pode enviar esse tipo de título com esta carteira"},
    {9107, "9107-Tamanho máximo do nosso número para cobrança direta é 10 posições + digito(layout padrao matera/bradesco)"},
    {9224, "9224-Carteira do Tipo G não pode inserir titulos"},
};

// The date of a "ddmmyy or zeros" column: none before 2000.
QDate PefisaDesdeDoisMil(const QDate& data)
{
    return data.isValid() && data >= QDate(2000, 1, 1) ? data : QDate();
}

// Daily interest from the slip's interest kind, rounded to cents.
platform::Currency JurosDia(const TDODaTitulo& t)
{
    if (t.ValorMoraJuros <= 0)
        return platform::Currency();
    const double documento = t.ValorDocumento().toDouble();
    double v = t.ValorMoraJuros;
    switch (t.CodigoMoraJuros) {
    case TDODaCodigoJuros::cjTaxaMensal: v = documento * t.ValorMoraJuros / 30 / 100; break;
    case TDODaCodigoJuros::cjValorMensal: v = t.ValorMoraJuros / 30; break;
    case TDODaCodigoJuros::cjTaxaDiaria: v = documento * t.ValorMoraJuros / 100; break;
    default: return platform::Currency::FromRaw(RoundToEven(v * 10000));
    }
    return platform::Currency::FromRaw(RoundToEven(v * 100) * 100);
}

// Minimum or maximum of a payment of another value: blanks without one, the value, or the
// percentage in hundredths when the value is negative.
QString Limite(platform::Currency valor, double percentual)
{
    if (valor == platform::Currency())
        return QString(13, u' ');
    if (Positivo(valor))
        return IntToStrZeroCampo(CurrencyToCents(valor), 13, u"Valor limite"_s);
    return IntToStrZeroCampo(RoundToEven(percentual * 100), 13, u"Percentual limite"_s);
}

// Two codes of digits that stand for the same number (leading zeros aside); other texts must be
// equal.
bool MesmoNumero(const QString& a, const QString& b)
{
    qint64 x = 0, y = 0;
    if (StrIsInteger(a.trimmed(), &x) && StrIsInteger(b.trimmed(), &y))
        return x == y;
    return a.trimmed() == b.trimmed();
}

} // namespace

TDODaBancoPefisa::TDODaBancoPefisa(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 174;
    Digito = 0;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 22;
    LayoutVersaoLote = 0;
    DensidadeGravacao.clear();
    ModuloMultiplicadorInicial = 2;
    ModuloMultiplicadorFinal = 7;
    Nome = QStringLiteral("PEFISA");
}

QString TDODaBancoPefisa::TextoLocalPagamento()
{
    return u"Pagavel em toda rede bancaria"_s;
}

QString TDODaBancoPefisa::FormatarDigitoNossoNumero()
{
    if (CalcDigito.ModuloFinal() == 1)
        return u"P"_s;
    return QString::number(CalcDigito.DigitoFinal());
}

QString TDODaBancoPefisa::MontarCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    return doda::PadLeft(OnlyNumber(c.CodigoCedente), 12, u'0') + doda::PadLeft(titulo.NossoNumero(), 10, u'0')
           + doda::PadLeft(titulo.Carteira(), 2, u'0')
           + (c.ResponEmissao == TDODaResponEmissao::tbCliEmite ? u"4"_s : u"3"_s);
}

QString TDODaBancoPefisa::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return u"0"_s + titulo.Carteira() + titulo.NossoNumero() + u' ' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoPefisa::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    return Cedente().Agencia() + u'/' + Cedente().CodigoCedente;
}

QString TDODaBancoPefisa::CodigoEspecieDocumento(const TDODaTitulo& titulo)
{
    static const struct {
        const char* especie;
        const char* codigo;
    } especies[] = {{"DM", "01"}, {"DS", "02"},  {"NP", "03"},  {"NS", "04"},  {"REC", "05"}, {"LC", "06"},
                    {"FC", "07"}, {"CN", "08"},  {"CT", "09"},  {"CQ", "10"},  {"CS", "11"},  {"MS", "12"},
                    {"ND", "13"}, {"DD", "15"},  {"CPS", "17"}, {"FT", "31"},  {"OUT", "99"}};
    const QString especie = titulo.EspecieDoc.toUpper();
    for (const auto& e : especies)
        if (especie == QLatin1String(e.especie))
            return QLatin1String(e.codigo);
    return titulo.EspecieDoc;
}

void TDODaBancoPefisa::ValidarDigitoAgencia()
{
}

double TDODaBancoPefisa::CalcularPercentualMulta(const TDODaTitulo& titulo) const
{
    if (!titulo.MultaValorFixo)
        return titulo.PercentualMulta;
    const double documento = titulo.ValorDocumento().toDouble();
    return documento > 0 ? titulo.PercentualMulta / documento * 100 : 0;
}

QString TDODaBancoPefisa::CodigoTipoPagamento(int tipoPagamento)
{
    switch (tipoPagamento) {
    case 0: return u"1"_s;
    case 1: return u"2"_s;
    case 3: return u"4"_s;
    default: return u"3"_s;
    }
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoPefisa::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Fixo(12, 19, u"COBRANCA"_s)
        .Brancos(20, 26)
        .Num(27, 38, Cedente().CodigoCedente, u"Código da empresa"_s)
        .Brancos(39, 46)
        .Alfa(47, 76, Cedente().Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Brancos(80, 94)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 386)
        .Num(387, 394, numeroRemessa, u"Número da remessa"_s)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(TiraAcentos(r.Texto())));
}

QString TDODaBancoPefisa::GerarHeaderRemessaCNAB240(int)
{
    throw platform::Exception(u"Não implementado CNAB240"_s);
}

void TDODaBancoPefisa::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const QString seuNumero = titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero;
    const QString documento = titulo.NumeroDocumento.isEmpty() ? titulo.SeuNumero : titulo.NumeroDocumento;
    const QString inscricao = doda::PadLeft(CodigoTipoInscricaoCedente(), 2, u'0');
    // A document kind outside the bank's table goes as given, fitted to its two columns.
    const QString especie = doda::PadRight(CodigoEspecieDocumento(titulo), 2);

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, inscricao)
        .Num(4, 17, OnlyAlphaNum(c.CNPJCPF()), u"CNPJ/CPF da empresa"_s)
        .Alfa(18, 29, c.CodigoTransmissao, u"Código de transmissão"_s)
        .Brancos(30, 37)
        .Alfa(38, 62, seuNumero, u"Seu número"_s)
        .Alfa(63, 74, u"0"_s + titulo.NossoNumero() + CalcularDigitoNossoNumero(titulo), u"Nosso número"_s)
        .Brancos(75, 106)
        .Num(107, 108, titulo.Carteira(), u"Carteira"_s)
        .Fixo(109, 110, TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo), u"Ocorrência"_s)
        .Alfa(111, 120, documento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Brancos(140, 147)
        .Fixo(148, 149, especie.left(2), u"Espécie do título"_s)
        .Fixo(150, 150, CodigoAceite(titulo))
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, CodigoInstrucoesProtestoBaixa(titulo), u"Instruções"_s)
        .Valor(161, 173, JurosDia(titulo), u"Juros ao dia"_s)
        .Data(174, 179, PefisaDesdeDoisMil(titulo.DataDesconto), u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Data(193, 198, PefisaDesdeDoisMil(titulo.DataMulta), u"Data da multa"_s)
        .Brancos(199, 205)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, CodigoTipoPessoaSacado(titulo))
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, s.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento, u"Endereço do pagador"_s)
        .Alfa(315, 326, s.Bairro, u"Bairro do pagador"_s)
        .Alfa(327, 334, OnlyNumber(s.CEP), u"CEP do pagador"_s)
        .Alfa(335, 349, s.Cidade, u"Cidade do pagador"_s)
        .Alfa(350, 351, s.UF, u"UF do pagador"_s)
        .Brancos(352, 381)
        .Fixo(382, 382, titulo.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Num(383, 384, RoundToEven(CalcularPercentualMulta(titulo)), u"Percentual de multa"_s)
        .Brancos(385, 385)
        .Data(386, 391, PefisaDesdeDoisMil(titulo.DataMoraJuros), u"Data de mora"_s)
        .Num(392, 393, titulo.DiasDeProtesto(), u"Dias de protesto"_s)
        .Brancos(394, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);

    // Columns 401-710 (beneficiary's address, payer's e-mail, further discounts, payments of
    // another value), numbered here from 1.
    auto dataOuBrancos = [](const QDate& d) {
        return d.isValid() && d >= QDate(2000, 1, 1) ? d.toString(u"ddMMyy"_s) : QString(6, u' ');
    };
    auto valorOuBrancos = [](platform::Currency v, const QString& campo) {
        return Positivo(v) ? IntToStrZeroCampo(CurrencyToCents(v), 13, campo) : QString(13, u' ');
    };
    const bool limites = titulo.ValorMinPagamento != platform::Currency()
                         && titulo.ValorMaxPagamento != platform::Currency();
    TDODaRegistroCNAB e = Registro(u"Detalhe CNAB 400 (colunas 401 a 710)"_s, 400);
    e.Fixo(1, 2, inscricao)
        .Num(3, 16, OnlyAlphaNum(c.CNPJCPF()), u"CNPJ/CPF da empresa"_s)
        .Alfa(17, 56, c.Nome, u"Nome da empresa"_s)
        .Alfa(57, 96, c.Logradouro + u' ' + c.NumeroRes + u' ' + c.Complemento, u"Endereço da empresa"_s)
        .Alfa(97, 111, c.Cidade, u"Cidade da empresa"_s)
        .Alfa(112, 113, c.UF, u"UF da empresa"_s)
        .Alfa(114, 121, OnlyNumber(c.CEP), u"CEP da empresa"_s)
        .Alfa(122, 241, s.Email, u"E-mail do pagador"_s)
        .Fixo(242, 247, dataOuBrancos(titulo.DataDesconto2), u"Data do desconto 2"_s)
        .Fixo(248, 260, valorOuBrancos(titulo.ValorDesconto2, u"Valor do desconto 2"_s))
        .Fixo(261, 266, dataOuBrancos(titulo.DataDesconto3), u"Data do desconto 3"_s)
        .Fixo(267, 279, valorOuBrancos(titulo.ValorDesconto3, u"Valor do desconto 3"_s))
        .Fixo(280, 280, CodigoTipoPagamento(titulo.TipoPagamento))
        .Fixo(281, 281, !limites ? u" "_s : titulo.PercentualMinPagamento > 0 ? u"P"_s : u"V"_s)
        .Fixo(282, 294, Limite(titulo.ValorMinPagamento, titulo.PercentualMinPagamento), u"Mínimo"_s)
        .Fixo(295, 307, Limite(titulo.ValorMaxPagamento, titulo.PercentualMaxPagamento), u"Máximo"_s)
        .Brancos(308, 308)
        .Fixo(309, 310,
              titulo.QtdePagamentoParcial == 0
                  ? u"  "_s
                  : IntToStrZeroCampo(titulo.QtdePagamentoParcial, 2, u"Quantidade de pagamentos parciais"_s))
        .Brancos(311, 400);
    linhas.append(Maiusculas(TiraAcentos(r.Texto() + e.Texto().left(310))));

    const QString mensagem = GerarRegistroMensagemCNAB400(titulo, static_cast<int>(linhas.size()));
    if (!mensagem.isEmpty())
        linhas.append(Maiusculas(TiraAcentos(mensagem)));
}

QString TDODaBancoPefisa::GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia)
{
    if (titulo.Mensagem.size() <= 1)
        return QString();
    auto linha = [&titulo](int i) { return i < titulo.Mensagem.size() ? titulo.Mensagem.at(i) : QString(); };
    TDODaRegistroCNAB r = Registro(u"Mensagem CNAB 400"_s, 400);
    r.Fixo(1, 1, u"2"_s)
        .Alfa(2, 81, linha(1), u"Mensagem 2"_s)
        .Alfa(82, 161, linha(2), u"Mensagem 3"_s)
        .Alfa(162, 241, linha(3), u"Mensagem 4"_s)
        .Alfa(242, 321, linha(4), u"Mensagem 5"_s)
        .Brancos(322, 365)
        .Alfa(366, 375, titulo.NumeroDocumento.isEmpty() ? titulo.SeuNumero : titulo.NumeroDocumento,
              u"Número do documento"_s)
        .Data(376, 381, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(382, 394, titulo.ValorDocumento(), u"Valor do título"_s)
        .Num(395, 400, sequencia + 1, u"Sequência do registro"_s);
    return r.Texto();
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoPefisa::TipoDoCodigoRetorno(int codigo)
{
    return TipoDe(kPefisaOcorrencias, codigo, T::toRetornoOutrasOcorrencias);
}

TDODaTipoOcorrencia TDODaBancoPefisa::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDoCodigoRetorno(codigo);
}

QString TDODaBancoPefisa::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kPefisaOcorrencias, tipo, u"02"_s);
}

QString TDODaBancoPefisa::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kPefisaOcorrencias, TipoOcorrenciaParaCodigo(tipo).toInt());
}

TDODaTipoOcorrencia TDODaBancoPefisa::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kPefisaRemessa, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoPefisa::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kPefisaRemessa, tipo, u"01"_s);
}

QString TDODaBancoPefisa::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    QString texto;
    switch (tipo) {
    case T::toRetornoAlegacaoDoSacado: texto = TextoDe(kAlegacao, motivo); break;
    case T::toRetornoBaixadoViaArquivo: texto = TextoDe(kBaixaArquivo, motivo); break;
    case T::toRetornoBaixaPorProtesto: texto = TextoDe(kBaixaProtesto, motivo); break;
    case T::toRetornoBaixaSimples: texto = TextoDe(kBaixaSimples, motivo); break;
    case T::toRetornoCustasEdital: texto = TextoDe(kCustasEdital, motivo); break;
    case T::toRetornoCustasProtesto: texto = TextoDe(kCustasProtesto, motivo); break;
    case T::toRetornoCustasSustacaoJudicial: texto = TextoDe(kCustasSustacao, motivo); break;
    case T::toRetornoDespesasProtesto: texto = TextoDe(kDespesasProtesto, motivo); break;
    case T::toRetornoDespesasSustacaoProtesto: texto = TextoDe(kDespesasSustacao, motivo); break;
    case T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente: texto = TextoDe(kProtestoRejeitado, motivo); break;
    case T::toRetornoLiquidado: texto = TextoDe(kPefisaLiquidado, motivo); break;
    case T::toRetornoLiquidadoEmCartorio: texto = TextoDe(kLiquidadoCartorio, motivo); break;
    case T::toRetornoLiquidadoParcialmente: texto = TextoDe(kLiquidadoParcialmente, motivo); break;
    case T::toRetornoTarifaExtratoPosicao: texto = TextoDe(kTarifaExtrato, motivo); break;
    case T::toRetornoTituloSustadoJudicialmente: texto = TextoDe(kSustadoJudicialmente, motivo); break;
    case T::toRetornoAlteracaoDadosRejeitados: texto = TextoDe(kAlteracaoRejeitada, motivo); break;
    case T::toRetornoRegistroRecusado: texto = TextoDe(kPefisaRegistroRecusado, motivo); break;
    default: break;
    }
    return texto.isEmpty() ? TextoDe(kPefisaGeral, motivo) : texto;
}

// ---------------------------------------------------------------- return file

void TDODaBancoPefisa::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const RestaurarLayout restaurar(*this);
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);

    const QString empresa = h.Alfa(39, 50).trimmed();
    const QString conta = h.Alfa(27, 37).trimmed();
    const QString contaDigito = h.Alfa(38, 38);
    const QString codigo = conta + contaDigito;
    boleto.NumeroArquivo = h.Num(109, 113);
    if (h.Num(95, 100) > 0)
        boleto.DataArquivo = DataDe(h, 95, 100);
    if (h.Num(380, 385) > 0)
        boleto.DataCreditoLanc = DataDe(h, 380, 385);

    const TDODaLinhaCNAB d1(linhas.at(1), 1);
    const int tipoInscricao = d1.Num(2, 3);
    const QString inscricao = tipoInscricao == 11 ? d1.Alfa(7, 17) : d1.Alfa(4, 17);

    // Compared as numbers: the file's eleven account columns never have the stored account's
    // twelve digits, so a comparison of the texts would refuse every file.
    if (!boleto.LeCedenteRetorno
        && (!MesmoNumero(codigo, cedente.CodigoTransmissao)
            || !MesmoNumero(codigo, cedente.Conta() + cedente.ContaDigito)))
        throw platform::Exception(u"Código da Empresa do arquivo inválido"_s);

    cedente.TipoInscricao = tipoInscricao == 11 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    if (boleto.LeCedenteRetorno) {
        try {
            cedente.SetCNPJCPF(inscricao);
        } catch (const std::exception&) {
        }
        cedente.CodigoCedente = empresa;
        cedente.Nome.clear();
        cedente.SetAgencia(QString());
        cedente.AgenciaDigito.clear();
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
        cedente.CodigoTransmissao = codigo;
    }

    boleto.LimparListadeBoletos();
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(109, 110));
        QString textoOcorrencia = l.Alfa(109, 110);
        if (textoOcorrencia == u"  "_s)
            textoOcorrencia = u"00"_s;
        const int ocorrencia = StrToIntDef(textoOcorrencia, 0);
        if (ocorrencia == 19) {
            const QString aceite = l.Alfa(295, 295);
            AdicionarMotivo(titulo, aceite, aceite == u"A"_s ? u"A - Aceito"_s : u"D - Desprezado"_s);
        } else {
            static const int kSempre[] = {2, 6, 9, 10, 15, 17};
            const bool sempre = std::find(std::begin(kSempre), std::end(kSempre), ocorrencia) != std::end(kSempre);
            for (int m = 0; m < 5; ++m) {
                QString motivo = l.Alfa(319 + 2 * m, 320 + 2 * m);
                if (motivo == u"  "_s)
                    motivo = u"00"_s;
                const int numero = NumeroEstrito(motivo);
                if (m == 0 && !sempre && numero == 0)
                    AdicionarMotivo(titulo, u"00"_s, u"Sem Motivo"_s);
                else if (m == 0 || numero != 0)
                    AdicionarMotivo(titulo, motivo, DescricaoMotivoRejeicao(titulo.OcorrenciaOriginal().Tipo, numero));
            }
        }
        if (l.Num(111, 116) > 0)
            titulo.DataOcorrencia = DataDe(l, 111, 116);
        if (l.Num(147, 152) > 0)
            titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorPago = titulo.ValorRecebido;
        titulo.SetNossoNumero(ExtrairNossoNumeroRetorno(linhas.at(i)));
        titulo.SetCarteira(l.Alfa(PosicaoCarteiraRetorno(), PosicaoCarteiraRetorno() + 2));
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorOutrasDespesas = l.Valor(189, 201);
        titulo.Liquidacao().Banco = l.Num(166, 168, -1);
        titulo.Liquidacao().Agencia = l.Alfa(169, 172);
        titulo.Liquidacao().Origem.clear();
        if (l.Num(296, 301) > 0)
            titulo.DataCredito = DataDe(l, 296, 301);
    }
}

} // namespace doda
