// The sale rules and the product finder of the product case (see uniDataProduto.h).
#include "business/entities/products/uniDataProduto.h"

#include "business/entities/products/uniDataProdutoGTIN.h"
#include "business/entities/uniDataEmpresa.h"
#include "business/payments/libBalanca.h"
#include "business/screens/dialogs/formSelecionaProduto.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libcalc.h"
#include "core/libtext.h"
#include "core/uniDataSistema.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

#include <cmath>

namespace ordavo {

using platform::traced;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString Num(double v)
{
    return platform::FloatToStr(v);
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The stock rule of a setting blocks for this product type.
bool Bloqueia(const QString& regra, const QString& tipo)
{
    return regra == QLatin1String("itemBloquear") ||
           (regra == QLatin1String("itemPermitirFabricado") && tipo != QLatin1String("itemFabricado"));
}

bool Interativo()
{
    return SisDesktop();
}

} // namespace

bool TCaseProduto::AplicarNegocioAutorizado(const QString& status)
{
    return traced(true, [&] {
        if (Ajustes().GetConfigValueBool(QStringLiteral("cfgProdutoAplicaRegraOrcamento"))) return true;
        return status != QLatin1String("itemOrcamento") && status != QLatin1String("itemCancelado");
    });
}

bool TCaseProduto::NegocioAutorizado(const QString& produto, const QString& empresa, const QString& operacao,
                                     double quantidade, QString& mensagem)
{
    // A failure of this check never lets the product through: the answer is false with the error.
    bool result = false;
    traced([&] {
        try {
            result = [&] {
                if (produto.trimmed().isEmpty()) return true;
                Start();
                const QString chave = DBQuotedStr(produto);
                auto q = Manager->OpenQuery(
                    QStringLiteral("SELECT PRO_DESCRICAO, PRO_UNIDADE, PRO_TIPO, PRO_EST_ATUAL, PRO_REG_VENDAMINIMA, "
                                   "PRO_REG_VENDAMAXIMA, PRO_REG_VENDAFRACIONA, PRO_ATIVO ") +
                    QStringLiteral("FROM PRODUTO WHERE PRO_UUID = ") + chave);
                const bool existe = q && !q->IsEmpty();
                auto text = [&](const char* c) {
                    return existe ? q->FieldByName(QString::fromLatin1(c)).AsString() : QString();
                };
                auto number = [&](const char* c) {
                    return existe ? q->FieldByName(QString::fromLatin1(c)).AsFloat() : 0.0;
                };
                const QString nome = text("PRO_DESCRICAO");
                const QString tipo = text("PRO_TIPO");
                if (!existe || q->FieldByName(QStringLiteral("PRO_ATIVO")).AsInteger() != 1) {
                    mensagem = QStringLiteral("O produto ") + nome + QStringLiteral(" não está ativo!");
                    return false;
                }
                const QString comandas = QStringLiteral("SELECT SUM(VEI_QTDE) FROM VENDAITEM ") +
                                         QStringLiteral(" JOIN VENDA USING (VEN_UUID)") +
                                         QStringLiteral(" WHERE VEN_STATUS = ") + DBQuotedStr(QStringLiteral("itemComanda")) +
                                         QStringLiteral(" AND VENDAITEM.PRO_UUID = ") + chave;
                auto falta = [&](const QString& titulo, double estoque, double reservado, const QString& ajuste) {
                    const double disponivel = estoque - reservado;
                    if (!(quantidade > disponivel)) return false;
                    QString m = titulo + kCRLF;
                    if (reservado != 0)
                        m += kCRLF + QStringLiteral("Estoque atual: ") + Num(estoque) + kCRLF +
                             QStringLiteral("Reservado em comandas: ") + Num(reservado);
                    m += kCRLF + QStringLiteral("Estoque disponível: ") + Num(disponivel) + kCRLF +
                         QStringLiteral("Estoque requerido: ") + Num(quantidade) + kCRLF + QStringLiteral("Falta: ") +
                         Num(quantidade - disponivel) + kCRLF + kCRLF + Ajustes().GetConfigIdent(ajuste);
                    mensagem = m;
                    return true;
                };
                if (tipo != QLatin1String("itemServico")) {
                    const QString geral = QStringLiteral("cfgProdutoEstoqueNegativoGeral");
                    if (Bloqueia(Ajustes().GetConfigValue(geral), tipo)) {
                        const double reservado = Manager->GetValueNumber(comandas);
                        if (falta(QStringLiteral("O produto ") + nome +
                                      QStringLiteral(" não tem estoque geral suficiente para a operação!"),
                                  number("PRO_EST_ATUAL"), reservado, geral))
                            return false;
                    }
                    const QString porEmpresa = QStringLiteral("cfgProdutoEstoqueNegativoEmpresa");
                    if (Bloqueia(Ajustes().GetConfigValue(porEmpresa), tipo)) {
                        const double estoque = Manager->GetValueNumber(
                            QStringLiteral("SELECT PRE_ESTOQUE FROM PRODUTOEMPRESA WHERE PRO_UUID = ") + chave +
                            QStringLiteral(" AND EMP_UUID = ") + DBQuotedStr(empresa));
                        const double reservado = Manager->GetValueNumber(
                            comandas + QStringLiteral(" AND VENDA.EMP_UUID = ") + DBQuotedStr(empresa));
                        if (falta(QStringLiteral("O produto ") + nome +
                                      QStringLiteral(" não tem estoque suficiente para a operação na empresa "
                                                     "selecionada!"),
                                  estoque, reservado, porEmpresa))
                            return false;
                    }
                }
                if (operacao != QLatin1String("opVenda")) return true;
                if (tipo == QLatin1String("itemMateriaPrima")) {
                    mensagem = QStringLiteral("Não é possível vender o produto ") + nome +
                               QStringLiteral(" porque ele é matéria prima!");
                    return false;
                }
                const double minimo = number("PRO_REG_VENDAMINIMA");
                const double maximo = number("PRO_REG_VENDAMAXIMA");
                const QString unidade = text("PRO_UNIDADE");
                if (minimo != 0 && minimo > quantidade + 0.00001) {
                    mensagem = QStringLiteral("A quantidade informada é inferior a quantidade mínima permitida para o "
                                              "produto ") +
                               nome + QStringLiteral("!") + kCRLF + QStringLiteral("Mínimo permitido: ") + Num(minimo) +
                               QLatin1Char(' ') + unidade;
                    return false;
                }
                if (maximo != 0 && maximo < quantidade - 0.00001) {
                    mensagem = QStringLiteral("A quantidade informada é superior a quantidade máxima permitida para o "
                                              "produto ") +
                               nome + QStringLiteral("!") + kCRLF + QStringLiteral("Máximo permitido: ") + Num(maximo) +
                               QLatin1Char(' ') + unidade;
                    return false;
                }
                if (number("PRO_REG_VENDAFRACIONA") == 0 &&
                    !IgualArredondado(6, quantidade, Arredonda(0, quantidade))) {
                    mensagem = QStringLiteral("O produto ") + nome +
                               QStringLiteral(" não pode ser vendido em quantidade fracionada!");
                    return false;
                }
                return true;
            }();
        } catch (const platform::EAbort&) {
            result = false;
            throw;
        } catch (const std::exception& e) {
            result = false;
            mensagem = QString::fromUtf8(e.what());
            throw;
        }
    });
    return result;
}

double TCaseProduto::AjustarEmbalagem(const QString& produto, double quantidade)
{
    return traced(quantidade, [&] {
        Start();
        const double u = Manager->GetValueNumber(QStringLiteral("SELECT PRO_REG_VENDAUNIDADES ") +
                                                 QStringLiteral("FROM PRODUTO WHERE PRO_UUID = ") + DBQuotedStr(produto));
        if (!(u > 0)) return quantidade;
        const double n = quantidade / u;
        double k = std::trunc(n);
        if (n - k > 0) k += 1;
        return k * u;
    });
}

void TCaseProduto::AjustarEmbalagem(const QString& produto, TCaseField* campo)
{
    traced([&] {
        if (!campo || !campo->GetActive()) return;
        platform::data::TField* coluna = campo->GetField();
        if (!coluna) return;
        const double atual = coluna->IsNull() ? 0.0 : coluna->AsFloat();
        const double ajustada = AjustarEmbalagem(produto, atual);
        if (ajustada != atual) coluna->SetAsFloat(ajustada);
    });
}

void TCaseProduto::LocalizaProdutoCodigo(const QString& codigo)
{
    Start();
    const QString c = DBQuotedStr(codigo);
    OpenDataset(QStringLiteral("WHERE PRO_CODBARRAS = ") + c, QStringLiteral("ORDER BY PRO_DESCRICAO"));
    if (!GetKeyValue().isEmpty()) return;
    // The products of the barcode rows with that code: the rows are found through their indexes
    // first, so the product list is not walked row by row.
    auto rows = Manager->OpenQuery(QStringLiteral("SELECT FIRST 1000 DISTINCT PRO_UUID FROM PRODUTOGTIN WHERE "
                                                  "PRG_GTINCOM = ") +
                                   c + QStringLiteral(" UNION SELECT FIRST 1000 DISTINCT PRO_UUID FROM PRODUTOGTIN "
                                                      "WHERE PRG_CODIGO = ") +
                                   c);
    QStringList keys;
    for (; rows && !rows->Eof() && keys.size() < 1000; rows->Next()) keys << DBQuotedStr(rows->Fields()[0].AsString());
    if (keys.isEmpty()) keys << QStringLiteral("NULL");
    OpenDataset(QStringLiteral("WHERE PRODUTO.PRO_UUID IN (") + keys.join(QStringLiteral(", ")) + QLatin1Char(')'),
                QStringLiteral("ORDER BY PRO_DESCRICAO"));
}

void TCaseProduto::LocalizaProduto(const QString& texto, int tabela, TLocalizaProduto& r)
{
    r = TLocalizaProduto();
    traced([&] {
        Start();
        TCaseEmpresa& empresa = CaseEmpresa();
        empresa.Start();
        empresa.AdjustFormVisibility(this);
        const QString layout = Ajustes().GetConfigValue(QStringLiteral("cfgPDVCodBalanca"));
        bool askWeight = true;
        bool fromLabel = false;
        const bool interativo = Interativo();
        const QString t = texto;
        const QString trimmed = t.trimmed();
        const int kind = trimmed.isEmpty() ? 0 : (t.at(0) >= u'0' && t.at(0) <= u'9') ? 2 : 1;

        auto rows = [this]() -> platform::data::TDataSet* {
            return DataObject() ? DataObject()->ReadDataset() : nullptr;
        };
        auto count = [&]() { return rows() && rows()->Active() ? rows()->RecordCount() : 0; };
        auto tablePrice = [&](const QString& key) {
            int tab = tabela;
            if (Ajustes().GetConfigValueBool(QStringLiteral("cfgPDVPedeTabelaPreco")) && interativo) {
                int escolha = tab;
                if (DialogInputInteger(QStringLiteral("Adicionar Produto"),
                                       QStringLiteral("Informe a tabela de preço (de 1 a 5):"), tab, escolha))
                    tab = escolha >= 1 && escolha <= 5 ? escolha : 1;
            }
            return GetPrecoTabela(key, tab);
        };

        if (kind == 0 && (!interativo || SisCheckout())) {
            r.Mensagem = QStringLiteral("Informe um código para fazer a busca!");
            return;
        }
        if (kind == 0 || kind == 1) {
            QString termo = t;
            if (trimmed.isEmpty()) {
                if (!DialogInputString(QStringLiteral("Localizar Produto"), QStringLiteral("Digite um termo para pesquisar:"),
                                       QString(), termo))
                    return;
            }
            QString extra;
            if (tabela >= 0)
                extra = QStringLiteral(" AND (PRO_TIPO <> ") + DBQuotedStr(QStringLiteral("itemMateriaPrima")) +
                        QLatin1Char(')');
            extra += QStringLiteral(" AND PRO_ATIVO=1");
            ExecuteRapidSearch(termo, QString(), extra);
            if (count() > 1 && interativo && !TFormSelecionaProduto::Execute(*this)) {
                r.Mensagem = QStringLiteral("X");
                return;
            }
            if (count() >= 1) {
                r.ProdutoUUID = GetKeyValue();
                r.TipoBalanca = GetValueStr(QStringLiteral("PRO_REG_BALANCA"));
                r.GTINUUID = CaseProdutoGTIN().GetGTINForVenda(r.ProdutoUUID);
            }
            if (r.ProdutoUUID.isEmpty()) {
                r.Mensagem = QStringLiteral("Não foi encontrado nenhum produto com o termo ") + Quoted(termo) +
                             QStringLiteral(" pesquisado!");
                r.NaoEncontrado = true;
                return;
            }
            r.Quantidade = 1;
            r.Valor = tablePrice(r.ProdutoUUID);
        } else {
            QString code = t.toUpper();
            const qsizetype star = code.indexOf(u'*');
            if (star >= 0) code[star] = u'X';
            const qsizetype slash = code.indexOf(u'/');
            if (slash >= 0) code[slash] = u'\\';
            r.Codigo = t;
            if (code.contains(u'X')) {
                const QStringList parts = code.split(u'X');
                if (parts.size() < 2) {
                    r.Mensagem = QStringLiteral("Quando informado \"X\" ou \"*\" é necessário informar qtde X código!");
                    return;
                }
                r.Codigo = parts.at(1).trimmed();
                double q = 0;
                if (!platform::TryStrToFloat(parts.at(0).trimmed(), q)) {
                    r.Mensagem = QStringLiteral("Quantidade ") + Quoted(parts.at(0)) + QStringLiteral(" inválida!");
                    return;
                }
                r.Quantidade = q;
            }
            if (code.contains(u'\\')) {
                const QStringList parts = (r.Codigo.contains(u'\\') ? r.Codigo : code).split(u'\\');
                if (parts.size() < 2) {
                    r.Mensagem = QStringLiteral("Quando informado \"\\\" ou \"/\" é necessário informar valor \\ código!");
                    return;
                }
                r.Codigo = parts.at(1).trimmed();
                platform::Currency v;
                if (!platform::Currency::TryFromString(parts.at(0).trimmed(), v)) {
                    r.Mensagem = QStringLiteral("Valor ") + Quoted(parts.at(0)) + QStringLiteral(" inválido!");
                    return;
                }
                r.Valor = v;
            }
            QString searched = r.Codigo;
            QString message;
            double gtinQtde = 0;
            auto searchCode = [&](const QString& c) {
                LocalizaProdutoCodigo(c);
                if (count() > 1 && interativo && !TFormSelecionaProduto::Execute(*this)) {
                    message = QStringLiteral("X");
                    return;
                }
                if (count() >= 1) {
                    r.ProdutoUUID = GetKeyValue();
                    r.TipoBalanca = GetValueStr(QStringLiteral("PRO_REG_BALANCA"));
                    TCaseProdutoGTIN& gtin = CaseProdutoGTIN();
                    r.GTINUUID = gtin.GetGTINForVenda(r.ProdutoUUID, c);
                    if (!r.GTINUUID.isEmpty()) gtinQtde = gtin.GetValueFloat(QStringLiteral("PRG_QTDE"));
                }
            };
            searchCode(r.Codigo);
            double labelNumber = 0;
            if (r.ProdutoUUID.isEmpty() && message.isEmpty()) {
                QString lc;
                double lq = 0, lv = 0;
                TextScaleLabel(t, layout, lc, lq, lv);
                if (!lc.isEmpty()) {
                    searched = t + QStringLiteral("\" ou \"") + lc;
                    searchCode(lc);
                    r.Codigo = lc;
                    r.Quantidade = lq;
                    r.Valor = platform::Currency(lv);
                    labelNumber = layout.contains(u'$') ? lv : lq;
                    fromLabel = true;
                    askWeight = false;
                }
            }
            r.Mensagem = message;
            if (!r.Mensagem.isEmpty()) {
                r.ProdutoUUID.clear();
                return;
            }
            if (r.ProdutoUUID.isEmpty()) {
                r.Mensagem = QStringLiteral("Não foi encontrado nenhum produto com o código ") + Quoted(searched) +
                             QStringLiteral(" pesquisado!");
                r.NaoEncontrado = true;
                return;
            }
            if (fromLabel && !layout.contains(u'$')) {
                const bool three = layout.contains(u'#');
                if (r.TipoBalanca == QLatin1String("itemEtiquetaUnidade")) {
                    r.Quantidade = labelNumber * 100 * (three ? 10 : 1);
                } else if (r.TipoBalanca == QLatin1String("itemEtiquetaUnidadePreco")) {
                    // the label carries the total price of the units
                    const platform::Currency total = platform::Currency(labelNumber) * (three ? 10 : 1);
                    r.Valor = tablePrice(r.ProdutoUUID);
                    if (r.Valor != 0) {
                        r.Quantidade = (total / r.Valor).toDouble();
                    } else {
                        r.Valor = total;
                        r.Quantidade = 1;
                    }
                }
            }
            if (r.Quantidade == 0 && r.Valor != 0) {
                askWeight = false;
                const platform::Currency p = tablePrice(r.ProdutoUUID);
                if (p != 0) {
                    r.Quantidade = (r.Valor / p).toDouble();
                    r.Valor = p;
                } else {
                    r.Quantidade = 1;
                }
            }
            if (r.Valor == 0) r.Valor = tablePrice(r.ProdutoUUID);
            // a quantity given by a prefix, a label or the barcode row is not weighed again
            if (r.Quantidade == 0) r.Quantidade = gtinQtde;
            askWeight = r.Quantidade == 0;
            if (r.Quantidade == 0) r.Quantidade = 1;
        }
        if (askWeight && interativo) {
            const double w = GetPesoBalanca(false, r.ProdutoUUID);
            if (w > 0) {
                r.Quantidade = w;
            } else {
                r.ProdutoUUID.clear();
                r.Quantidade = 0;
                r.Mensagem = QStringLiteral("Falha na leitura do peso da balança!");
                return;
            }
        }
        if ((r.Quantidade == 0 || r.Quantidade == 1) && interativo &&
            Ajustes().GetConfigValueBool(QStringLiteral("cfgPDVPedeQtdeProduto"))) {
            double q = r.Quantidade;
            if (DialogInputFloat(QStringLiteral("Adicionar Produto"), QStringLiteral("Informe a quantidade:"), q,
                                 r.Quantidade, 3))
                r.Quantidade = q;
        }
    });
}

double TCaseProduto::GetPesoBalanca(bool force, const QString& produto)
{
    return traced(1.0, [&] {
        Start();
        auto q = Manager->OpenQuery(QStringLiteral("SELECT PRO_REG_BALANCA FROM PRODUTO WHERE PRO_UUID = ") +
                                    DBQuotedStr(produto));
        const QString tipo = q && !q->IsEmpty() ? q->Fields()[0].AsString() : QString();
        if (tipo == QLatin1String("itemPeso")) return LerPesoBalanca(force, true);
        return 1.0;
    });
}

void TCaseProduto::CriaInterno(const QString& id, const QString& codigo, const QString& descricao,
                               const QString& aviso)
{
    traced([&] {
        Start();
        OpenDataset(QStringLiteral("WHERE PRO_IDINTERNO = ") + DBQuotedStr(id));
        if (!GetKeyValue().isEmpty()) return;
        DialogWarning(aviso);
        if (!DataObject()->Append()) return;
        SetDefaultValues();
        SetValueStr(QStringLiteral("PRO_CODBARRAS"), codigo);
        SetValueStr(QStringLiteral("PRO_DESCRICAO"), descricao);
        SetValueStr(QStringLiteral("PRO_IDINTERNO"), id);
        SetDefaultValues();
        ExecuteSave();
    });
}

void TCaseProduto::CriaGorjeta()
{
    const QString nfce = QStringLiteral(
        "Caso emita NFC-e por favor verifique as regras do seu estado quando ao preenchimento do NCM, CFOP e situação "
        "tributária (CST ou CSOSN) do ICMS, além de demais indicadores (pis, cofins, ipi)");
    CriaInterno(QStringLiteral("IDGORJETA"), QStringLiteral("999999"), QStringLiteral("GORJETA"),
                QStringLiteral("O sistema criará um produto \"GORJETA\" para acobertar a concessão do acréscimo definido "
                               "para ela!") +
                    kCRLF + kCRLF +
                    QStringLiteral("O produto poderá ser removido posteriormente caso não conste em nenhuma venda e caso "
                                   "o percentual de gorjeta nas configurações globais esteja zerado.") +
                    kCRLF + kCRLF + QStringLiteral("OBSERVAÇÃO IMPORTANTE!!") + kCRLF + nfce +
                    QStringLiteral(", pois cada estado possui uma padronização específica a ser usada para indicação "
                                   "de que o produto é uma gorjeta no documento fiscal!"));
}

void TCaseProduto::CriaRecargaCelular()
{
    CriaInterno(QStringLiteral("IDRECARGACELULAR"), QStringLiteral("999998"), QStringLiteral("RECARGA DE CELULAR"),
                QStringLiteral("O sistema criará um produto \"RECARGA DE CELULAR\" para facilitar a venda e cobrança "
                               "quando a operação ocorrer!") +
                    kCRLF + kCRLF +
                    QStringLiteral("O produto poderá ser removido posteriormente caso não conste em nenhuma venda.") +
                    kCRLF + kCRLF + QStringLiteral("OBSERVAÇÃO IMPORTANTE!!") + kCRLF +
                    QStringLiteral("Caso emita NFC-e por favor verifique as regras do seu estado quando ao preenchimento "
                                   "do NCM, CFOP e situação tributária (CST ou CSOSN) do ICMS, além de demais "
                                   "indicadores (pis, cofins, ipi)!"));
}

void TCaseProduto::GetUUIDGorjeta(QString& chave)
{
    chave.clear();
    traced([&] {
        Start();
        OpenDataset(QStringLiteral("WHERE PRO_IDINTERNO = ") + DBQuotedStr(QStringLiteral("IDGORJETA")));
        chave = GetKeyValue();
    });
}

} // namespace ordavo
