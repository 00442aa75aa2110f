#include "platform/report/ReportExpression.h"

#include "platform/base/Currency.h"
#include "platform/base/Exceptions.h"
#include "platform/report/ReportDataSource.h"

#include <algorithm>

namespace platform::report {

struct TReportExpression::Node {
    enum class Op { Number, Field, Add, Sub, Mul, Div, Neg, Sum, Count, Avg, Min, Max };
    Op op = Op::Number;
    double number = 0;
    QString field;
    std::unique_ptr<Node> a, b;
    // aggregate state; the sum is an exact amount, so that money adds up to the cent
    Currency sum;
    double min = 0, max = 0;
    long long count = 0;

    bool IsAggregate() const { return op >= Op::Sum; }
};

namespace {

using Node = TReportExpression::Node;
using Op = Node::Op;

class Parser {
public:
    explicit Parser(const QString& text) : s(text) {}

    std::unique_ptr<Node> Parse(bool& hasAggregate)
    {
        auto n = Expr();
        Skip();
        if (p != s.size()) Fail();
        hasAggregate = aggregate;
        return n;
    }

private:
    const QString& s;
    qsizetype p = 0;
    bool aggregate = false;
    int aggregateDepth = 0;

    [[noreturn]] void Fail() { throw Exception(QStringLiteral("Expressão inválida: ") + s); }
    void Skip()
    {
        while (p < s.size() && s[p].isSpace()) ++p;
    }
    bool Eat(QChar c)
    {
        Skip();
        if (p < s.size() && s[p] == c) {
            ++p;
            return true;
        }
        return false;
    }
    static std::unique_ptr<Node> Make(Op op, std::unique_ptr<Node> a = {}, std::unique_ptr<Node> b = {})
    {
        auto n = std::make_unique<Node>();
        n->op = op;
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }
    std::unique_ptr<Node> Expr()
    {
        auto n = Term();
        for (;;) {
            if (Eat(u'+')) n = Make(Op::Add, std::move(n), Term());
            else if (Eat(u'-')) n = Make(Op::Sub, std::move(n), Term());
            else return n;
        }
    }
    std::unique_ptr<Node> Term()
    {
        auto n = Factor();
        for (;;) {
            if (Eat(u'*')) n = Make(Op::Mul, std::move(n), Factor());
            else if (Eat(u'/')) n = Make(Op::Div, std::move(n), Factor());
            else return n;
        }
    }
    std::unique_ptr<Node> Factor()
    {
        Skip();
        if (p >= s.size()) Fail();
        if (Eat(u'-')) return Make(Op::Neg, Factor());
        if (Eat(u'+')) return Factor();
        if (Eat(u'(')) {
            auto n = Expr();
            if (!Eat(u')')) Fail();
            return n;
        }
        const QChar c = s[p];
        if (c.isDigit() || c == u'.') {
            const qsizetype start = p;
            while (p < s.size() && (s[p].isDigit() || s[p] == u'.')) ++p;
            bool ok = false;
            auto n = Make(Op::Number);
            n->number = s.mid(start, p - start).toDouble(&ok);
            if (!ok) Fail();
            return n;
        }
        if (c.isLetter() || c == u'_') {
            const qsizetype start = p;
            while (p < s.size() && (s[p].isLetterOrNumber() || s[p] == u'_' || s[p] == u'.')) ++p;
            const QString name = s.mid(start, p - start);
            Skip();
            if (p < s.size() && s[p] == u'(') {
                ++p;
                const QString fn = name.toUpper();
                Op op;
                if (fn == u"SUM") op = Op::Sum;
                else if (fn == u"COUNT") op = Op::Count;
                else if (fn == u"AVG") op = Op::Avg;
                else if (fn == u"MIN") op = Op::Min;
                else if (fn == u"MAX") op = Op::Max;
                else Fail();
                if (aggregateDepth > 0) Fail();
                aggregate = true;
                auto n = Make(op);
                if (!Eat(u')')) {
                    ++aggregateDepth;
                    n->a = Expr();
                    --aggregateDepth;
                    if (!Eat(u')')) Fail();
                } else if (op != Op::Count) {
                    Fail();
                }
                return n;
            }
            auto n = Make(Op::Field);
            n->field = name;
            return n;
        }
        Fail();
    }
};

double Eval(const Node& n, const TReportDataSource* src)
{
    switch (n.op) {
    case Op::Number: return n.number;
    case Op::Field: {
        if (!src) throw Exception(QStringLiteral("Campo não encontrado: ") + n.field);
        const QVariant v = src->FieldValue(n.field);
        if (v.isNull()) return 0.0;
        // Money fields hold exact amounts, which QVariant does not turn into numbers itself.
        if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>().toDouble();
        return v.toDouble();
    }
    case Op::Add: return Eval(*n.a, src) + Eval(*n.b, src);
    case Op::Sub: return Eval(*n.a, src) - Eval(*n.b, src);
    case Op::Mul: return Eval(*n.a, src) * Eval(*n.b, src);
    case Op::Div: {
        const double d = Eval(*n.b, src);
        return d == 0 ? 0.0 : Eval(*n.a, src) / d;
    }
    case Op::Neg: return -Eval(*n.a, src);
    case Op::Sum: return n.sum.toDouble();
    case Op::Count: return double(n.count);
    case Op::Avg: return n.count ? n.sum.toDouble() / double(n.count) : 0.0;
    case Op::Min: return n.count ? n.min : 0.0;
    case Op::Max: return n.count ? n.max : 0.0;
    }
    return 0;
}

void Walk(Node& n, const auto& fn)
{
    fn(n);
    if (n.a) Walk(*n.a, fn);
    if (n.b) Walk(*n.b, fn);
}

} // namespace

TReportExpression::TReportExpression(const QString& text) : FText(text)
{
    Parser parser(FText);
    FRoot = parser.Parse(FHasAggregate);
}

TReportExpression::~TReportExpression() = default;

void TReportExpression::Reset()
{
    Walk(*FRoot, [](Node& n) {
        n.sum = Currency();
        n.min = n.max = 0;
        n.count = 0;
    });
}

void TReportExpression::Accumulate(const TReportDataSource& source)
{
    Walk(*FRoot, [&](Node& n) {
        if (!n.IsAggregate()) return;
        const double v = n.a ? Eval(*n.a, &source) : 0.0;
        if (n.count == 0) n.min = n.max = v;
        n.min = std::min(n.min, v);
        n.max = std::max(n.max, v);
        n.sum += Currency(v);
        ++n.count;
    });
}

double TReportExpression::Value(const TReportDataSource* source) const { return Eval(*FRoot, source); }

} // namespace platform::report
