/*
 * Makes random arithmetic expressions by trial: a random operator tree is written out as text,
 * given extra parentheses up to a wanted number, and kept only if its shape and value fit the
 * level. The check evaluates the finished text with two stacks and the shared operator table, not
 * the tree, so it judges what the reader of the line will compute. Tree nodes live in one vector
 * and name their children by index.
 */
#include "apps/expression/generator.h"

#include <cstdlib>
#include <vector>

#include "apps/expression/expression.h"

namespace {

// The largest a value on the way may be: exact in a double, short to read.
constexpr long long kLargest = 1000000;

// Whatever is not + or - counts as 2, so callers must pass an operator, not 0 or a parenthesis.
int precedence(char op) {
    return op == '+' || op == '-' ? 1 : 2;
}

// A tree of operators over numbers.
struct Node {
    // An operator node uses left and right, a number node only value; -1 marks a child that is not
    // there.
    char op = 0;  // 0 for a number
    int value = 0;
    int left = -1;
    int right = -1;
    bool wrapped = false;  // parentheses it does not need
};

// Appends a subtree with exactly `operators` operators and returns its root's index. Children are
// appended before their parent, so the root of the whole tree comes last.
int build(std::vector<Node>& nodes, teaching::Random& random, int operators, int largest) {
    Node node;
    if (operators == 0) {
        node.value = random.between(1, largest);
        nodes.push_back(node);
        return static_cast<int>(nodes.size()) - 1;
    }
    static const char kOperators[] = {'+', '-', '*', '/'};
    node.op = kOperators[random.below(4)];
    // One operator is this node itself; the rest are split at random. With 4 operators and 1 on
    // the left, 2 go to the right.
    const int onLeft = random.between(0, operators - 1);
    const int left = build(nodes, random, onLeft, largest);
    const int right = build(nodes, random, operators - 1 - onLeft, largest);
    node.left = left;
    node.right = right;
    nodes.push_back(node);
    return static_cast<int>(nodes.size()) - 1;
}

// The text of node `i` under `parent` (0 at the top), on its right or not;
// `pairs` and `depth` count the parentheses written and how deep they nest.
std::string text(const std::vector<Node>& nodes, int i, char parent, bool right, int& pairs,
                 int level, int& depth) {
    const Node& node = nodes[static_cast<std::size_t>(i)];
    bool needs = node.wrapped;
    // An operator of equal rank needs parentheses only on the right of - or /: 8-(3-2) keeps them,
    // (8-3)-2 becomes 8-3-2. A tree for 3*(4/2) is written 3*4/2, which is then evaluated from the
    // left.
    if (node.op != 0 && parent != 0)
        needs = needs || precedence(node.op) < precedence(parent) ||
                (precedence(node.op) == precedence(parent) && right &&
                 (parent == '-' || parent == '/'));
    const int inner = level + (needs ? 1 : 0);
    if (inner > depth) depth = inner;
    std::string body;
    if (node.op == 0) {
        body = std::to_string(node.value);
    } else {
        // The two calls may run in either order: pairs is a sum and depth a maximum, so both come
        // out the same.
        body = text(nodes, node.left, node.op, false, pairs, inner, depth) + node.op +
               text(nodes, node.right, node.op, true, pairs, inner, depth);
    }
    if (!needs) return body;
    ++pairs;
    return "(" + body + ")";
}

struct Shape {
    int fewestOperands, mostOperands;
    int fewestSum, mostSum;  // of operators and pairs
    int deepest;             // the nesting required (0: none, 1: some parentheses, 2: nested)
    int largest;             // the largest operand
};

// Level 2 allows 3 to 5 operators and a sum of 5 or 6, so 4 operators with a sum of 6 leave 2
// pairs. Levels other than 1 and 2 get the largest shape.
Shape shapeOf(int level) {
    switch (level) {
        case 1:
            return {3, 3, 2, 2, 0, 9};
        case 2:
            return {4, 6, 5, 6, 1, 9};
        default:
            return {7, 9, 10, 11, 2, 20};
    }
}

}  // namespace

// `value` is written only on success; on false it keeps what it held.
bool exactValue(const std::string& line, long long& value) {
    // The two stacks of the evaluation, over whole numbers.
    std::vector<char> operators = {'#'};
    std::vector<long long> operands;
    bool digits = false;
    const auto reduce = [&]() {
        const char op = operators.back();
        operators.pop_back();
        if (operands.size() < 2) return false;
        const long long right = operands.back();
        operands.pop_back();
        const long long left = operands.back();
        operands.pop_back();
        long long result = 0;
        switch (op) {
            case '+':
                result = left + right;
                break;
            case '-':
                result = left - right;
                break;
            case '*':
                result = left * right;
                break;
            default:
                // Zero is tested first, since the remainder by zero is undefined. 6/2 passes, 7/2
                // is refused.
                if (right == 0 || left % right != 0) return false;
                result = left / right;
                break;
        }
        if (result > kLargest || result < -kLargest) return false;
        operands.push_back(result);
        return true;
    };
    const std::string text = line + "#";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            // Adjacent digits extend the number on top: 12 is pushed as 1, then becomes 1*10+2.
            // The limit is tested after each digit, so a long number cannot overflow.
            if (digits) {
                operands.back() = operands.back() * 10 + (c - '0');
                if (operands.back() > kLargest) return false;
            } else {
                operands.push_back(c - '0');
            }
            digits = true;
            ++i;
            continue;
        }
        digits = false;
        // A # inside the line can empty this stack before the text ends; back() would then be
        // undefined.
        if (operators.empty()) return false;
        switch (Compare(operators.back(), c)) {
            case '<':
                operators.push_back(c);
                ++i;
                break;
            case '=':
                operators.pop_back();
                ++i;
                break;
            // The position does not move: the same character is compared again with the operator
            // now on top, until it is pushed or matched.
            case '>':
                if (!reduce()) return false;
                break;
            default:
                return false;
        }
    }
    if (!operators.empty() || operands.size() != 1) return false;
    value = operands.back();
    return true;
}

std::string expressionLine(teaching::Random& random, int level) {
    const Shape shape = shapeOf(level);
    for (;;) {
        const int operands = random.between(shape.fewestOperands, shape.mostOperands);
        std::vector<Node> nodes;
        const int root = build(nodes, random, operands - 1, shape.largest);
        // Parentheses that are not needed, around operators or the whole,
        // until the expression has as many pairs as its level wants.
        const int sum = random.between(shape.fewestSum, shape.mostSum);
        // The sum counts operators and pairs together, and n operands need n-1 operators. If the
        // tree needs more pairs than this by itself, the attempt is dropped below.
        const int wanted = sum - (operands - 1);
        std::vector<int> inner;
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i)
            if (nodes[static_cast<std::size_t>(i)].op != 0) inner.push_back(i);
        random.shuffle(inner);
        int pairs = 0;
        int depth = 0;
        std::string line = text(nodes, root, 0, false, pairs, 0, depth);
        // Marking a node that already has parentheses adds no pair, so the text is written and
        // counted afresh after each mark; one mark adds at most one pair.
        for (const int i : inner) {
            if (pairs >= wanted) break;
            nodes[static_cast<std::size_t>(i)].wrapped = true;
            pairs = 0;
            depth = 0;
            line = text(nodes, root, 0, false, pairs, 0, depth);
        }
        long long value = 0;
        // Six operands with a sum of 5 want 0 pairs, which level 2 refuses here because it
        // requires a depth of 1.
        if (pairs != wanted || depth < shape.deepest || (shape.deepest == 0 && depth > 0)) continue;
        if (line == "0" || !exactValue(line, value) || value == 0) continue;
        return line;
    }
}

teaching::Exercise expressionExercise(teaching::Random& random, int level, int /*run*/) {
    teaching::Exercise exercise;
    exercise.lines = {expressionLine(random, level)};
    return exercise;
}
