"""Markdown read with markdown-it-py: headings and GitHub's anchors, links
with where they stand in the text, and the made parts' marker comments."""
import re

from markdown_it import MarkdownIt

PARSER = MarkdownIt("commonmark").enable("table")


def tokens(text):
    return PARSER.parse(text)


def plain(inline):
    """The text a heading shows: its words and code, without the marks."""
    return "".join(child.content for child in inline.children or [] if child.type in ("text", "code_inline"))


def anchor(heading):
    """GitHub's anchor for a heading: lower case, every character but
    letters, digits, "_", "-" and spaces dropped, spaces made hyphens."""
    return re.sub(r"[^\w\- ]", "", heading.lower()).replace(" ", "-")


def headings(text):
    """Each heading (level, its text, the line it stands on)."""
    found = []
    parsed = tokens(text)
    for index, token in enumerate(parsed):
        if token.type == "heading_open":
            found.append((int(token.tag[1:]), plain(parsed[index + 1]), token.map[0]))
    return found


def anchors(text):
    """The anchors of every heading, as GitHub makes them: one whose anchor
    came before gets -1, -2, ... after it."""
    made = set()
    for _, heading, _ in headings(text):
        base = unique = anchor(heading)
        count = 0
        while unique in made:
            count += 1
            unique = f"{base}-{count}"
        made.add(unique)
    return made


class Link:
    """A link markdown-it found, with where its source stands in the text:
    text[start:end] is `[words](target "title")`, words at text[words_start:words_end]."""

    def __init__(self, target, title, start, words_start, words_end, end):
        self.target, self.title = target, title
        self.start, self.words_start, self.words_end, self.end = start, words_start, words_end, end


def _destination(text, at):
    """The link destination and title written from text[at], just after "](",
    and where the link's ")" ends; None where it is not one we write."""
    match = re.compile(r'[ \t]*(<[^>\n]*>|[^ \t\n)]*)(?:[ \t]+"([^"\n]*)")?[ \t]*\)').match(text, at)
    if not match:
        return None
    return match.group(1).strip("<>"), match.group(2) or "", match.end()


def links(text):
    """Every inline link of the text outside code, in order, located in the source."""
    lines = text.splitlines(keepends=True)
    starts = [0]
    for line in lines:
        starts.append(starts[-1] + len(line))
    found = []
    for token in tokens(text):
        if token.type != "inline" or not token.map:
            continue
        wanted = [(child.attrGet("href"), child.attrGet("title") or "") for child in token.children or []
                  if child.type in ("link_open", "image")]
        if not wanted:
            continue
        begin, end = starts[token.map[0]], starts[token.map[1]]
        at = begin
        for href, title in wanted:
            link = _locate(text, at, end, href, title)
            if link:
                found.append(link)
                at = link.end
    return found


def _locate(text, at, end, href, title):
    """The link to href with title, found in text[at:end] by its "](" and
    the "[" that opens its words."""
    while True:
        middle = text.find("](", at, end)
        if middle == -1:
            return None
        destination = _destination(text, middle + 2)
        at = middle + 2
        if not destination or destination[1] != title or PARSER.normalizeLink(destination[0]) != href:
            continue
        depth, start = 0, middle - 1
        while start >= 0:
            if text[start] == "]" and text[start - 1:start] != "\\":
                depth += 1
            elif text[start] == "[" and text[start - 1:start] != "\\":
                if depth == 0:
                    break
                depth -= 1
            start -= 1
        words_start = start + 1
        if start > 0 and text[start - 1] == "!":
            start -= 1
        return Link(destination[0], destination[1], start, words_start, middle, destination[2])


def marked_parts(text):
    """The made parts: {name: (the marker line's text, first line after it,
    the end marker's line)}, by line index; and the names whose end marker is missing."""
    begins, ends = {}, {}
    for token in tokens(text):
        if token.type != "html_block":
            continue
        comment = token.content.strip()
        match = re.fullmatch(r"<!-- ([a-z-]+): made from .* -->", comment)
        if match:
            begins[match.group(1)] = token.map
        match = re.fullmatch(r"<!-- end of ([a-z-]+) -->", comment)
        if match:
            ends[match.group(1)] = token.map
    parts, unended = {}, []
    for name, where in begins.items():
        if name in ends and ends[name][0] >= where[1]:
            parts[name] = (where[0], where[1], ends[name][0])
        else:
            unended.append(name)
    return parts, unended
