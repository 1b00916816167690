<?php
// Mails the picks that a web entry form posts to the pool manager, as the block of tagged
// fields that the pool imports. It sends only to the pool manager's addresses written below:
// the form's own "recipient" field is not used, so the script cannot relay mail elsewhere. After
// sending it leads to the page written below, never to one the post names.
$hvSendTo = '#SendToEmail#';
$hvLandingPage = '#RedirectURL#';

// A posted field as text; header values also lose every line break.
function hv_field($name)
{
    return isset($_POST[$name]) && is_string($_POST[$name]) ? trim($_POST[$name]) : '';
}
function hv_header_safe($text)
{
    return str_replace(array("\r", "\n"), '', $text);
}
// A value as the block carries it: no field of its own may start or end inside it. The control
// characters the pool drops when it reads a mail go first (they could join a tag), line breaks
// too unless the field may hold several lines. Then every tag and ":END" goes, the "=" of every
// code the pool decodes (a typed "=3A" would be read as ":") and every "=" that ends a line (in
// the text a mail reader shows, a reader could join the line to the next, as a soft line break,
// into a tag), until none is left: taking out one can join the text around it into another. A
// line also ends at the separators of lines and paragraphs and at NEL, which a browser sends even
// from a one-line field and a reader or a paste box may show as line breaks, and the blanks
// before its end may be no-break spaces, which a paste box turns into spaces.
function hv_block_value($text, $lines = false)
{
    $text = preg_replace($lines ? '/[\x00-\x09\x0B\x0C\x0E-\x1F\x7F]/' : '/[\x00-\x1F\x7F]/', '', $text);
    do {
        $before = $text;
        $text = preg_replace('/=((?: |\xC2\xA0)*(?:[\r\n]|\xC2\x85|\xE2\x80[\xA8\xA9]))/', '$1', $text);
        $text = hv_without_tags(preg_replace('/=([0-9A-Fa-f]{2})/', '$1', $text));
    } while ($text !== $before);
    return $text;
}
// The text without its tags and ":END": each character is kept in turn, and a tag that the kept
// text then ends with is taken out again.
function hv_without_tags($text)
{
    $tags = array(':end', 'javaname:', 'javaemail:', 'javainfo1:', 'javainfo2:', 'javainfo3:', 'javainfo4:',
                  'javainfo5:', 'javatiebreaker:', 'javadata:');
    $kept = $text;
    $end = 0;
    $length = strlen($text);
    for ($i = 0; $i < $length; $i++) {
        $character = $text[$i];
        $kept[$end++] = $character;
        // Every tag ends with ":" or "d".
        if ($character !== ':' && $character !== 'd' && $character !== 'D')
            continue;
        foreach ($tags as $tag) {
            $size = strlen($tag);
            if ($end >= $size && strtolower(substr($kept, $end - $size, $size)) === $tag) {
                $end -= $size;
                break;
            }
        }
    }
    return substr($kept, 0, $end);
}
// The text as a folded header value: encoded words of at most 39 bytes of UTF-8 each, on lines of
// their own, so that no header line runs past what mail servers take.
function hv_header_words($text)
{
    $words = array();
    $word = '';
    foreach (preg_split('//u', $text, -1, PREG_SPLIT_NO_EMPTY) ?: str_split($text) as $character) {
        if ($word !== '' && strlen($word) + strlen($character) > 39) {
            $words[] = '=?UTF-8?B?' . base64_encode($word) . '?=';
            $word = '';
        }
        $word .= $character;
    }
    if ($word !== '')
        $words[] = '=?UTF-8?B?' . base64_encode($word) . '?=';
    return implode("\r\n ", $words);
}
// A text cut to a length that suits a subject line.
function hv_short($text)
{
    if (strlen($text) <= 200)
        return $text;
    return (preg_match('/^.{200}/su', $text, $cut) ? $cut[0] : substr($text, 0, 200)) . '...';
}

$hvRecipients = array();
foreach (explode(',', $hvSendTo) as $hvAddress) {
    $hvAddress = trim($hvAddress);
    if (filter_var($hvAddress, FILTER_VALIDATE_EMAIL) !== false)
        $hvRecipients[] = $hvAddress;
}
if (count($hvRecipients) == 0) {
    http_response_code(500);
    echo 'This entry form has no valid address to send picks to.';
    exit;
}

$hvPicks = preg_replace('/\s+/', '', hv_field('picks'));
if (!preg_match('/^-?\d{1,3}(,-?\d{1,3}){66}$/', $hvPicks)) {
    http_response_code(400);
    echo 'The bracket did not arrive complete. Please go back and submit it again.';
    exit;
}

$hvName = hv_block_value(hv_field('field0'));
$hvEmail = hv_block_value(hv_field('field1'));
$hvBody = 'JavaName:' . $hvName . ":END\r\n";
$hvBody .= 'JavaEmail:' . $hvEmail . ":END\r\n";
for ($hvInfo = 1; $hvInfo <= 5; $hvInfo++)
    $hvBody .= 'JavaInfo' . $hvInfo . ':' . hv_block_value(hv_field('field' . ($hvInfo + 1)), true) . ":END\r\n";
$hvBody .= 'JavaTiebreaker:' . hv_block_value(hv_field('tiebreaker')) . ":END\r\n";
$hvBody .= 'JavaData:' . $hvPicks . ":END\r\n";

$hvTitle = hv_block_value(hv_field('pool_title'));
$hvSubject = 'Bracket entry' . ($hvTitle != '' ? ' for ' . hv_short($hvTitle) : '') .
             ($hvName != '' ? ': ' . hv_short($hvName) : '');
$hvHeaders = 'From: ' . $hvRecipients[0] . "\r\n";
// Only a plain address answers the participant: "=" and ":" may stand in one, but a mail reader
// could take them for a code or a field of the block.
if (filter_var($hvEmail, FILTER_VALIDATE_EMAIL) !== false && strpbrk($hvEmail, '=:') === false)
    $hvHeaders .= 'Reply-To: ' . $hvEmail . "\r\n";
$hvHeaders .= "MIME-Version: 1.0\r\n";
$hvHeaders .= "Content-Type: text/plain; charset=UTF-8\r\n";
$hvHeaders .= 'Content-Transfer-Encoding: quoted-printable';

$hvSent = mail(implode(', ', $hvRecipients), hv_header_words($hvSubject), quoted_printable_encode($hvBody),
               $hvHeaders);

$hvLandingPage = hv_header_safe($hvLandingPage);
if ($hvSent && preg_match('/^https?:\/\//i', $hvLandingPage)) {
    header('Location: ' . $hvLandingPage);
    exit;
}
header('Content-Type: text/html; charset=UTF-8');
if ($hvSent)
    echo '<html><body><p>Thank you. Your picks were sent to the pool manager.</p></body></html>';
else
    echo '<html><body><p>Your picks could not be sent. Please try again later.</p></body></html>';
?>
