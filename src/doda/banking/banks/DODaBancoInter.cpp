#include "DODaBancoInter.h"

#include "DODaBancoApoio.h"
#include "DODaBancoInterBS2Tabelas.h"

#include <QDir>

#include <cmath>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const QString kCarteiraBanco = u"112"_s;

// Plain letters; anything outside printable ASCII becomes a blank.
QString InterPlano(const QString& texto)
{
    QString s = TiraAcentos(texto);
    for (QChar& c : s)
        if (c.unicode() < 32 || c.unicode() > 126)
            c = u' ';
    return s;
}

qint64 InterVezes100(double valor)
{
    return RoundToEven(valor * 100);
}

} // namespace

TDODaBancoInter::TDODaBancoInter(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 77;
    Digito = 9;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 9;
    TamanhoCarteira = 3;
    CodigosMoraAceitos = u"012"_s;
    Nome = QStringLiteral("INTER");
}

QString TDODaBancoInter::TextoLocalPagamento()
{
    return u"Pagavel em qualquer banco até o vencimento."_s;
}

int TDODaBancoInter::AjustarNossoNumero(const QString& carteira, const QString&, const QString&)
{
    TamanhoMaximoNossoNum = carteira == kCarteiraBanco ? 11 : 10;
    return TamanhoMaximoNossoNum;
}

QString TDODaBancoInter::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const QString nosso = titulo.NossoNumero();
    CalcDigito.Reset();
    CalcDigito.FormulaDigito = TDODaCalcDigFormula::frModulo10;
    CalcDigito.MultiplicadorFinal = 1;
    CalcDigito.MultiplicadorInicial = 2;
    CalcDigito.Documento = Cedente().Agencia() + titulo.Carteira() + doda::PadLeft(nosso, TamanhoMaximoNossoNum, u'0');
    CalcDigito.Calcular();
    return QString::number(CalcDigito.DigitoFinal());
}

QString TDODaBancoInter::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(interbs2::kOcorrencias, StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0));
}

TDODaTipoOcorrencia TDODaBancoInter::CodigoParaTipoOcorrencia(int codigo)
{
    switch (codigo) {
    case 2: return T::toRetornoRegistroConfirmado;
    case 3: return T::toRetornoRegistroRecusado;
    case 6: return T::toRetornoLiquidado;
    case 7: return T::toRetornoBaixaSimples;
    default: return T::toTipoOcorrenciaNenhum;
    }
}

QString TDODaBancoInter::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return interbs2::CodigoRetorno(tipo, 7);
}

QString TDODaBancoInter::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    return interbs2::DescricaoMotivo(tipo, motivo);
}

TDODaTipoOcorrencia TDODaBancoInter::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(interbs2::kRemessa, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoInter::CodigoBarras44(const TDODaTitulo& titulo)
{
    const QString nosso = titulo.NossoNumero();
    qint64 numero = 0;
    if (!StrIsInteger(nosso, &numero) || numero == 0)
        throw platform::Exception(u"Banco "_s + Nome + u" Nosso Número não Informado"_s);
    const TDODaCedente& c = Cedente();
    const bool carteiraBanco = titulo.Carteira() == kCarteiraBanco;
    QString campoLivre = c.Agencia() + titulo.Carteira() + doda::PadLeft(c.CodigoCedente, 7, u'0')
                         + doda::PadLeft(nosso, TamanhoMaximoNossoNum, u'0');
    if (!carteiraBanco)
        campoLivre += CalcularDigitoNossoNumero(const_cast<TDODaTitulo&>(titulo));
    if (campoLivre.size() != 25 || OnlyNumber(campoLivre) != campoLivre)
        throw EDODaBoleto(u"O layout do banco 077 - INTER não monta o campo livre do código de barras (25 dígitos)"_s);
    const QString codigo = IntToStrZero(Numero, 3) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + campoLivre;
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBancoInter::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString n = doda::PadLeft(titulo.NossoNumero(), TamanhoMaximoNossoNum, u'0');
    const QString digito = titulo.Carteira() == kCarteiraBanco ? n.mid(10, 1) : CalcularDigitoNossoNumero(titulo);
    return c.Agencia() + c.AgenciaDigito + u'/' + titulo.Carteira() + u'/' + n.left(10) + u'-' + digito;
}

QString TDODaBancoInter::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + c.Conta();
}

void TDODaBancoInter::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Brancos(27, 46)
        .Alfa(47, 76, Cedente().Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, u"INTER"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 110)
        .Num(111, 117, numeroRemessa, u"Número da remessa"_s)
        .Brancos(118, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

QString TDODaBancoInter::GerarHeaderRemessaCNAB240(int)
{
    throw platform::Exception(u"Não permitido para o layout deste banco."_s);
}

void TDODaBancoInter::LerArquivoRetornoCNAB240(const QStringList&)
{
    throw platform::Exception(u"Não permitido para o layout deste banco."_s);
}

void TDODaBancoInter::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const TDODaSacadoAvalista& a = s.SacadoAvalista();

    // Carteira 112: the bank gives the number, the file sends zeros.
    const QString carteira = titulo.Carteira().trimmed();
    QString digito;
    if (carteira == kCarteiraBanco) {
        titulo.SetNossoNumero(u"0"_s);
        digito = u"0"_s;
    } else {
        digito = CalcularDigitoNossoNumero(titulo);
    }

    QString codigoJuros = u"0"_s;
    qint64 juros = 0;
    QDate dataJuros;
    if (titulo.ValorMoraJuros > 0) {
        codigoJuros = titulo.CodigoMoraJuros == TDODaCodigoJuros::cjValorDia ? u"1"_s : u"2"_s;
        juros = InterVezes100(titulo.ValorMoraJuros);
        dataJuros = titulo.DataMoraJuros;
    }
    QString codigoDesconto = u"0"_s;
    switch (titulo.TipoDesconto) {
    case TDODaTipoDesconto::tdValorFixoAteData: codigoDesconto = u"1"_s; break;
    case TDODaTipoDesconto::tdPercentualAteData: codigoDesconto = u"4"_s; break;
    case TDODaTipoDesconto::tdValorDiaCorrido: codigoDesconto = u"2"_s; break;
    case TDODaTipoDesconto::tdValorDiaUtil: codigoDesconto = u"3"_s; break;
    case TDODaTipoDesconto::tdPercentualDiaCorrido: codigoDesconto = u"5"_s; break;
    case TDODaTipoDesconto::tdPercentualDiaUtil: codigoDesconto = u"6"_s; break;
    default: break;
    }
    const QDate dataDesconto = Positivo(titulo.ValorDesconto) ? titulo.DataDesconto : QDate();
    qint64 diasLimite = 0;
    if (titulo.DataLimitePagto.isValid() && titulo.Vencimento().isValid()
        && titulo.DataLimitePagto >= titulo.Vencimento())
        diasLimite = titulo.Vencimento().daysTo(titulo.DataLimitePagto);
    if (diasLimite != 30 && diasLimite != 60)
        diasLimite = 0;
    QString pessoa = u"99"_s;
    if (s.Pessoa == TDODaPessoa::pFisica)
        pessoa = u"01"_s;
    else if (s.Pessoa == TDODaPessoa::pJuridica)
        pessoa = u"02"_s;
    const QString especie = titulo.EspecieDoc == u"DM"_s ? u"01"_s : titulo.EspecieDoc;
    const QString mensagem = titulo.Mensagem.isEmpty() ? QString() : QString(titulo.Mensagem.join(u' ') + u' ').left(70);
    const bool multa = titulo.PercentualMulta > 0;
    const QString endereco = InterPlano(s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento + u' ' + s.Bairro + u' '
                                   + s.Cidade + u' ' + s.UF)
                                 .simplified();

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Brancos(2, 20)
        .Num(21, 23, carteira, u"Carteira"_s)
        .Fixo(24, 27, u"0001"_s)
        .Num(28, 37, c.Conta() + c.ContaDigito, u"Conta"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Brancos(63, 65)
        .Fixo(66, 66, !multa ? u"0"_s : titulo.MultaValorFixo ? u"1"_s : u"2"_s)
        .Num(67, 79, titulo.MultaValorFixo ? InterVezes100(titulo.PercentualMulta) : 0, u"Valor da multa"_s)
        .Num(80, 83, titulo.MultaValorFixo ? 0 : InterVezes100(titulo.PercentualMulta), u"Percentual da multa"_s);
    if (multa && titulo.DataMulta.isValid())
        r.Data(84, 89, titulo.DataMulta, u"Data da multa"_s);
    else
        r.Zeros(84, 89);
    r.Num(90, 100, titulo.NossoNumero() + digito, u"Nosso número"_s)
        .Brancos(101, 108)
        .Fixo(109, 110, u"01"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Num(140, 141, diasLimite, u"Dias para o limite de pagamento"_s)
        .Brancos(142, 147)
        .AlfaDireita(148, 149, especie, u"Espécie"_s)
        .Fixo(150, 150, u"N"_s)
        .Brancos(151, 159)
        .Fixo(160, 160, codigoJuros)
        .Num(161, 173, codigoJuros == u"1"_s ? juros : 0, u"Juros por dia"_s)
        .Num(174, 177, codigoJuros == u"2"_s ? juros : 0, u"Taxa de juros"_s)
        .Data(178, 183, dataJuros, u"Data dos juros"_s)
        .Fixo(184, 184, codigoDesconto)
        .Valor(185, 197, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Zeros(198, 201)
        .Data(202, 207, dataDesconto, u"Data do desconto"_s)
        .Valor(208, 220, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(221, 222, pessoa, u"Tipo de inscrição do pagador"_s)
        .Num(223, 236, OnlyAlphaNum(s.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(237, 276, InterPlano(s.NomeSacado), u"Nome do pagador"_s)
        .Alfa(277, 316, endereco, u"Endereço do pagador"_s)
        .Num(317, 324, OnlyNumber(s.CEP), u"CEP do pagador"_s)
        .Alfa(325, 394, mensagem, u"Mensagem"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));

    if (s.Email.isEmpty() && a.CNPJCPF.isEmpty())
        return;
    TDODaRegistroCNAB e = Registro(u"Registro 3 CNAB 400"_s, 400);
    e.Fixo(1, 1, u"3"_s).Alfa(2, 51, s.Email, u"E-mail do pagador"_s);
    if (a.CNPJCPF.isEmpty()) {
        e.Brancos(52, 394);
    } else {
        e.Brancos(52, 61)
            .Fixo(62, 63, a.Pessoa == TDODaPessoa::pFisica ? u"01"_s : u"02"_s)
            .Num(64, 77, OnlyAlphaNum(a.CNPJCPF), u"CNPJ/CPF do sacador/avalista"_s)
            .AlfaDireita(78, 137, InterPlano(a.NomeAvalista), u"Nome do sacador/avalista"_s)
            .Alfa(138, 197, InterPlano(a.Logradouro + u' ' + a.Numero + u' ' + a.Complemento).simplified(),
                  u"Endereço do sacador/avalista"_s)
            .Alfa(198, 242, a.Bairro, u"Bairro do sacador/avalista"_s)
            .Num(243, 250, OnlyNumber(a.CEP), u"CEP do sacador/avalista"_s)
            .Alfa(251, 280, a.Cidade, u"Cidade do sacador/avalista"_s)
            .Alfa(281, 282, a.UF, u"UF do sacador/avalista"_s)
            .Brancos(283, 394);
    }
    e.Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(e.Texto()));
}

void TDODaBancoInter::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 400"_s, 400);
    r.Fixo(1, 1, u"9"_s)
        .Num(2, 7, linhas.size() - 1, u"Quantidade de registros"_s)
        .Brancos(8, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

QString TDODaBancoInter::NomeArquivoRemessa()
{
    TDODaBoleto& boleto = Boleto();
    boleto.NomeArqRemessa = u"CI400_001_"_s + IntToStrZero(boleto.NumeroArquivo, 7) + u".rem"_s;
    return QDir(boleto.DirArqRemessa).filePath(boleto.NomeArqRemessa);
}

void TDODaBancoInter::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    // The width follows each slip's carteira while reading; the one before comes back afterwards.
    const RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);
    const QString nome = h.Alfa(47, 76).trimmed();
    boleto.DataArquivo = DataDe(h, 95, 100);
    boleto.LimparListadeBoletos();

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        if (!linhas.at(i).startsWith(u'1'))
            continue;
        const TDODaLinhaCNAB l(linhas.at(i), i);
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        if (boleto.LeCedenteRetorno) {
            cedente.Nome = nome;
            cedente.SetAgencia(l.Alfa(24, 27));
            cedente.SetConta(l.Alfa(28, 37));
        }
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.NumeroDocumento = l.Alfa(98, 107);
        titulo.SetCarteira(l.Alfa(87, 89));
        const T tipo = CodigoParaTipoOcorrencia(l.Num(90, 91));
        titulo.OcorrenciaOriginal().Tipo = tipo;
        if (tipo == T::toRetornoRegistroRecusado)
            titulo.DescricaoMotivoRejeicaoComando.append(l.Alfa(241, 380));
        titulo.DataOcorrencia = DataDe(l, 92, 97);
        titulo.EspecieDoc = u"DM"_s;
        if (l.Num(119, 124) != 0)
            titulo.SetVencimento(DataDe(l, 119, 124));
        titulo.SetValorDocumento(l.Valor(125, 137));
        titulo.ValorRecebido = l.Valor(160, 172);
        const bool completo = boleto.LerNossoNumeroCompleto || titulo.Carteira() == kCarteiraBanco;
        titulo.SetNossoNumero(completo ? l.Alfa(71, 81) : l.Alfa(71, 80));
        titulo.Sacado().NomeSacado = l.Alfa(182, 221);
        titulo.Sacado().CNPJCPF = l.Alfa(227, 240).trimmed();
        if (l.Num(173, 178) != 0)
            titulo.DataCredito = DataDe(l, 173, 178);
    }
}

} // namespace doda
