#include "DODaBancoSafraBradesco.h"

#include "DODaBancoApoio.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const CodigoTipo kSafraBradescoRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarUsoEmpresa},
    {8, T::toRemessaAlterarSeuNumero},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaNaoProtestar},
    {11, T::toRemessaDispensarJuros},
};

// The movement codes of the detail: those above, and two that read back as a registration.
const CodigoTipo kSafraBradescoMovimento[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarUsoEmpresa},
    {8, T::toRemessaAlterarSeuNumero},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaNaoProtestar},
    {11, T::toRemessaDispensarJuros},
    {16, T::toRemessaCobrarJurosMora},
    {31, T::toRemessaAlterarValorTitulo},
};

const CodigoTipo kSafraBradescoRetorno[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoLiquidadoParcialmente},
    {9, T::toRetornoBaixaAutomatica},
    {10, T::toRetornoBaixadoInstAgencia},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoLiquidadoEmCartorio},
    {16, T::toRetornoBaixadoFrancoPagamento},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, T::toRetornoEncaminhadoACartorio},
    {40, T::toRetornoBaixaPorProtesto},
    {41, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {42, T::toRetornoRetiradoDeCartorio},
    {43, T::toRetornoDespesasProtesto},
};

const Texto kSafraBradescoDescricoes[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidacao Normal"},
    {7, "07-Liquidacao Parcial"},
    {9, "09-Baixado Automaticamente"},
    {10, "10-Baixado Conforme Instrucoes"},
    {11, "11-Titulos em Ser (Para Arquivo Mensal)"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Liquidacao em Cartorio"},
    {16, "16-Baixado por Entrega Franco de Pagamento"},
    {19, "19-Confirmacao de Instrucao de Protesto"},
    {20, "20-Confirmacao de Instrucao de Sustacao de Protesto"},
    {23, "23-Titulo Enviado a Cartorio"},
    {40, "40-Baixa de Titulo Protestado"},
    {41, "41-Liquidacao de Titulo Baixado"},
    {42, "42-Titulo Retirado do Cartorio"},
    {43, "43-Despesa de Cartorio"},
};

// The motives the bank's manual names here; other codes are described by their number.
const Texto kSafraBradescoMotivos[] = {
    {1, "001-Moeda Invalida"},
    {8, "008-Valor Juros ao Dia Maior que 5% do Valor do Titulo"},
    {9, "009-Uso Exclusivo Nao Numerico Para Cobranca Express"},
    {10, "010-Seu Numero - Nao Numerico Para Cheque"},
    {19, "019-Protesto Impraticavel"},
    {22, "022-Segunda Instr. (10) e Terceira Instr. Invalida"},
    {29, "029-Nosso Numero Com Digito de Controle Errado"},
    {57, "057-Cliente Bloqueado (Quando Operacao de Desconto e Cliente Sem Numero de Bordero Disponivel)"},
    {99, "099-Inclusao de Terceira Moeda Invalida"},
    {115, "115-Especie Doc Invalido Para Modal/Ramo de Atividade (Reservador Cto)"},
};

QString Ano(const TDODaTitulo& titulo)
{
    return titulo.DataDocumento.isValid() ? titulo.DataDocumento.toString(u"yy"_s) : u"99"_s;
}

} // namespace

TDODaBancoSafraBradesco::TDODaBancoSafraBradesco(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 9;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    NumeroCorrespondente = 422;
    Nome = QStringLiteral("Banco Safra");
}

QString TDODaBancoSafraBradesco::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const int r = CalcularModulo11(titulo.Carteira() + Ano(titulo) + titulo.NossoNumero(), 7).resto;
    if (r == 1)
        return u"P"_s;
    return r == 0 ? u"0"_s : QString::number(11 - r);
}

QString TDODaBancoSafraBradesco::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.Carteira() + u'/' + Ano(titulo) + u' ' + titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoSafraBradesco::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

QString TDODaBancoSafraBradesco::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString campo = doda::PadLeft(OnlyAlphaNum(c.Agencia()), 4, u'0') + titulo.Carteira() + Ano(titulo)
                          + titulo.NossoNumero() + doda::PadLeft(c.Conta().right(7), 7, u'0') + u"0"_s;
    // A carteira of another width would shift the free field: such a barcode is never printed.
    bool digitos = campo.size() == 25;
    for (const QChar ch : campo)
        digitos = digitos && ch >= u'0' && ch <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"O campo livre do código de barras do Banco Safra tem de ter 25 dígitos: \"%1\""_s.arg(campo));
    const QString corpo = CalcularFatorVencimento(titulo.Vencimento())
                          + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                          + campo;
    return u"2379"_s + CalcularDigitoModulo11(u"2379"_s + corpo) + corpo;
}

TDODaTipoOcorrencia TDODaBancoSafraBradesco::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kSafraBradescoRemessa, codigo, T::toRemessaRegistrar);
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoSafraBradesco::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    TotalValorRemessa = platform::Currency();
    QtdeTitulosRemessa = 0;
    NumeroRemessa = numeroRemessa;
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 19, u"01REMESSA01COBRANCA"_s)
        .Brancos(20, 26)
        .Num(27, 40, c.CodigoCedente, u"Código do beneficiário"_s)
        .Brancos(41, 46)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Fixo(77, 79, u"422"_s)
        .Fixo(80, 90, u"BANCO SAFRA"_s)
        .Brancos(91, 94)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 391)
        .Num(392, 394, numeroRemessa, u"Número da remessa"_s)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoSafraBradesco::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const QString movimento = CodigoDe(kSafraBradescoMovimento, titulo.OcorrenciaOriginal().Tipo, u"01"_s);

    static const struct {
        const char* especie;
        const char* codigo;
    } especies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DS", "09"}};
    QString especie = titulo.EspecieDoc;
    for (const auto& e : especies)
        if (titulo.EspecieDoc.toUpper() == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);

    const QDate vencimento = titulo.Vencimento();
    qint64 diasProtesto = 0;
    if (titulo.Instrucao2.toUpper() == u"10"_s && titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento)
        diasProtesto = vencimento.daysTo(titulo.DataProtesto());
    QString pessoa = u"03"_s;
    if (s.Pessoa == TDODaPessoa::pFisica)
        pessoa = u"01"_s;
    else if (s.Pessoa == TDODaPessoa::pJuridica)
        pessoa = u"02"_s;
    // The bank names codes for simple and tied collection; any other is sent as simple.
    const QString caracteristica = titulo.CaracTitulo == TDODaCaracTitulo::tcVinculada ? u"2"_s : u"1"_s;

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s, u"Tipo de inscrição"_s)
        .Num(4, 17, OnlyAlphaNum(c.CNPJCPF()).toUpper(), u"CNPJ/CPF da empresa"_s)
        .Num(18, 31, c.CodigoCedente, u"Código do beneficiário"_s)
        .Brancos(32, 37)
        .Brancos(38, 62)
        .Num(63, 71, titulo.NossoNumero(), u"Nosso número"_s)
        .Brancos(72, 101)
        .Fixo(102, 102, u"0"_s)
        .Fixo(103, 104, u"00"_s)
        .Brancos(105, 105)
        .Num(106, 107, diasProtesto, u"Dias de protesto"_s)
        .Fixo(108, 108, caracteristica, u"Característica"_s)
        .Fixo(109, 110, movimento, u"Código de movimento"_s)
        .Alfa(111, 120, titulo.SeuNumero, u"Seu número"_s)
        .Data(121, 126, vencimento, u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"237"_s)
        .Fixo(143, 147, doda::PadRight(c.Agencia() + c.AgenciaDigito, 5, u'0'), u"Agência"_s)
        .Alfa(148, 149, especie, u"Espécie"_s)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(157, 158, titulo.Instrucao1, u"Instrução 1"_s)
        .Num(159, 160, titulo.Instrucao2, u"Instrução 2"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Data(174, 179, titulo.DataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Zeros(193, 205)
        .Data(206, 211, titulo.DataMulta, u"Data da multa"_s)
        .Num(212, 215, RoundToEven(titulo.PercentualMulta * 100), u"Percentual de multa"_s)
        // Three digits of the rebate: a rebate that does not fit is refused, never cut.
        .Num(216, 218, CurrencyToCents(titulo.ValorAbatimento), u"Valor do abatimento"_s)
        .Fixo(219, 220, pessoa, u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, s.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, s.Logradouro + u' ' + s.Numero, u"Endereço do pagador"_s)
        .Alfa(315, 324, s.Bairro, u"Bairro do pagador"_s)
        .Brancos(325, 326)
        .Fixo(327, 334, doda::PadRight(OnlyAlphaNum(s.CEP), 8, u'0'), u"CEP do pagador"_s)
        .Alfa(335, 349, s.Cidade, u"Cidade do pagador"_s)
        .Alfa(350, 351, s.UF, u"UF do pagador"_s)
        .Alfa(352, 381, s.SacadoAvalista().NomeAvalista, u"Sacador avalista"_s)
        .Brancos(382, 388)
        .Fixo(389, 391, u"422"_s)
        .Num(392, 394, NumeroRemessa, u"Número da remessa"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
    TotalValorRemessa = TotalValorRemessa + titulo.ValorDocumento();
    ++QtdeTitulosRemessa;
}

void TDODaBancoSafraBradesco::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 400"_s, 400);
    r.Fixo(1, 1, u"9"_s)
        .Brancos(2, 368)
        .Num(369, 376, QtdeTitulosRemessa, u"Quantidade de títulos"_s)
        .Valor(377, 391, TotalValorRemessa, u"Valor total"_s)
        .Num(392, 394, NumeroRemessa, u"Número da remessa"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoSafraBradesco::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kSafraBradescoRetorno, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoSafraBradesco::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kSafraBradescoRetorno, tipo, u"02"_s);
}

QString TDODaBancoSafraBradesco::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kSafraBradescoDescricoes, TipoOcorrenciaParaCodigo(tipo).toInt());
}

QString TDODaBancoSafraBradesco::DescricaoMotivoRejeicao(TDODaTipoOcorrencia, int motivo)
{
    const QString texto = TextoDe(kSafraBradescoMotivos, motivo);
    return texto.isEmpty() ? doda::PadLeft(QString::number(motivo), 3, u'0') + u" - Outros Motivos"_s : texto;
}

// ---------------------------------------------------------------- return file

void TDODaBancoSafraBradesco::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const RestaurarLayout restaurar(*this);
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != NumeroCorrespondente)
        throw platform::Exception(boleto.NomeArqRetorno + u" não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);

    const QString codigo = TrimCtrl(h.Alfa(27, 40));
    const QString nome = TrimCtrl(h.Alfa(47, 76));
    const QString agencia = TrimCtrl(h.Alfa(27, 26 + TamanhoAgencia));
    const QString conta = TrimCtrl(h.Alfa(32, 31 + TamanhoConta));
    const QString contaDigito = TrimCtrl(h.Alfa(40, 40));
    boleto.NumeroArquivo = h.Num(392, 394);
    boleto.DataArquivo = DataDe(h, 95, 100);

    const TDODaLinhaCNAB d1(linhas.at(1), 1);
    const bool fisica = d1.Num(2, 3) == 1;
    const QString documento = fisica ? d1.Alfa(7, 17) : d1.Alfa(4, 17);
    ValidarCedenteRetorno(agencia, conta, QString(), false);
    if (!boleto.LeCedenteRetorno && codigo != doda::PadLeft(cedente.CodigoCedente, 14, u'0'))
        throw platform::Exception(u"Código da Empresa do arquivo inválido."_s);
    cedente.TipoInscricao = fisica ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    if (boleto.LeCedenteRetorno) {
        cedente.SetCNPJCPF(documento);
        cedente.CodigoCedente = codigo;
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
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
        if (const int motivo = l.Num(105, 107); motivo > 0)
            AdicionarMotivo(titulo, l.Alfa(105, 107), DescricaoMotivoRejeicao(titulo.OcorrenciaOriginal().Tipo, motivo));
        titulo.DataOcorrencia = DataDe(l, 111, 116);
        if (l.Alfa(147, 148) != u"00"_s)
            titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.SetNossoNumero(l.Alfa(63, 71));
        titulo.SetCarteira(l.Alfa(108, 108));
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorOutrasDespesas = l.Valor(189, 201);
        if (l.Num(296, 301) != 0)
            titulo.DataCredito = DataDe(l, 296, 301);
    }
}

} // namespace doda
